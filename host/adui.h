// The host's dialog classes. A modal dialog that lets the user pick in the drawing hands its input
// to the drawing editor with BeginEditorCommand and takes it back with CompleteEditorCommand.
#pragma once
#include <QDialog>

class QEventLoop;

class CAdUiBaseDialog : public QDialog {
public:
    explicit CAdUiBaseDialog(QWidget* parent = nullptr);
    ~CAdUiBaseDialog() override;

    // Runs the modal loop; the result of EndDialog, or the cancel result.
    virtual int DoModal();
    int exec() override;
    void EndDialog(int result);

    // Data exchange: true reads the controls into the members, false shows the members.
    bool UpdateData(bool saveAndValidate = true);

    // Hides the dialog; prompts and picks then go to the drawing editor until completed.
    virtual bool BeginEditorCommand();
    // Shows the dialog again and gives it the input.
    virtual void CompleteEditorCommand(bool restoreDialogs = true);
    bool editorCommandActive() const { return m_editorCommand; }

    // Ends the modal loop, also while the dialog is hidden for an editor command.
    void done(int result) override;

    static constexpr int IDOK = 1;
    static constexpr int IDCANCEL = 2;

protected:
    virtual void DoDataExchange(bool saveAndValidate);
    // Shows the members (UpdateData(false)); true puts the focus on the first control.
    virtual bool OnInitDialog();
    virtual void OnCancel();
    virtual void OnOK();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void accept() override;

private:
    bool m_editorCommand = false;
    bool m_initialised = false;
    bool m_ending = false;
    QEventLoop* m_loop = nullptr;  // the modal loop of exec(), which a hide does not end
};

class CAcUiDialog : public CAdUiBaseDialog {
public:
    CAcUiDialog(unsigned templateId, QWidget* parent = nullptr);
    unsigned templateId() const { return m_templateId; }

private:
    unsigned m_templateId;
};
