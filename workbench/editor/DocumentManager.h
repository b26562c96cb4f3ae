// The document manager: the one open document (the current drawing and its file), its graphics
// flush, and strings sent to its command line, which run after the current callback returns.
#pragma once
#include <memory>
#include <string>

#include "host/acapdoc.h"

namespace wb::editor {

class CommandLine;
class Display;

class GraphicsFlush : public AcTransactionManager {
public:
    GraphicsFlush(const AcApDocument& document, Display& display) : m_document(document), m_display(display) {}
    Acad::ErrorStatus queueForGraphicsFlush() override;
    Acad::ErrorStatus flushGraphics() override;

private:
    const AcApDocument& m_document;
    Display& m_display;
};

class Document : public AcApDocument {
public:
    Document(std::unique_ptr<AcDbDatabase> drawing, std::string path, Display& display);
    ~Document() override;

    AcDbDatabase* database() const override { return m_drawing.get(); }
    AcTransactionManager* transactionManager() const override { return &m_flush; }
    // The file the drawing was read from; empty for a new drawing.
    const std::string& path() const { return m_path; }

private:
    std::unique_ptr<AcDbDatabase> m_drawing;
    std::string m_path;
    mutable GraphicsFlush m_flush;
};

class DocumentManager : public AcApDocManager {
public:
    explicit DocumentManager(Display& display);
    ~DocumentManager() override;

    void setCommandLine(CommandLine* commandLine) { m_commandLine = commandLine; }

    AcApDocument* curDocument() const override { return m_current.get(); }
    Acad::ErrorStatus sendStringToExecute(AcApDocument* document, const char* text, bool activate = true,
                                          bool wrapUpInactiveDoc = false, bool echoString = true) override;

    Document& current() { return *m_current; }
    // Makes `drawing` the open document and the working database.
    void open(std::unique_ptr<AcDbDatabase> drawing, std::string path);

private:
    Display& m_display;
    CommandLine* m_commandLine = nullptr;
    std::unique_ptr<Document> m_current;
};

}  // namespace wb::editor
