// CAdUiBaseDialog and CAcUiDialog as Qt dialogs. DoModal runs the modal loop; the dialog keeps
// its own loop (not QDialog::exec's, which a hide would end), so it can hide for an editor
// command while prompts and picks run in the drawing editor, and come back. A dialog that ends
// while its editor command is begun completes it first.
#include "host/adui.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QShowEvent>
#include <utility>

CAdUiBaseDialog::CAdUiBaseDialog(QWidget* parent) : QDialog(parent) {}

CAdUiBaseDialog::~CAdUiBaseDialog() = default;

int CAdUiBaseDialog::DoModal() { return exec(); }

int CAdUiBaseDialog::exec()
{
    QEventLoop loop;
    QEventLoop* const outer = std::exchange(m_loop, &loop);
    setResult(0);
    setModal(true);
    show();
    loop.exec(QEventLoop::DialogExec);
    m_loop = outer;
    return result();
}

void CAdUiBaseDialog::done(int result)
{
    if (m_editorCommand)
        CompleteEditorCommand(false);
    m_ending = true;
    QDialog::done(result);
    m_ending = false;
    if (m_loop)
        m_loop->exit();
}

void CAdUiBaseDialog::EndDialog(int result) { done(result); }

bool CAdUiBaseDialog::BeginEditorCommand()
{
    m_editorCommand = true;
    hide();
    return true;
}

void CAdUiBaseDialog::CompleteEditorCommand(bool restoreDialogs)
{
    m_editorCommand = false;
    if (restoreDialogs && m_loop) {
        show();
        activateWindow();
        setFocus(Qt::OtherFocusReason);
    }
}

bool CAdUiBaseDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

bool CAdUiBaseDialog::UpdateData(bool saveAndValidate)
{
    DoDataExchange(saveAndValidate);
    return true;
}

void CAdUiBaseDialog::DoDataExchange(bool) {}

void CAdUiBaseDialog::OnCancel() { EndDialog(IDCANCEL); }

void CAdUiBaseDialog::OnOK()
{
    UpdateData(true);
    EndDialog(IDOK);
}

void CAdUiBaseDialog::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        m_initialised = true;
        if (OnInitDialog())
            focusNextChild();
    }
    QDialog::showEvent(event);
}

void CAdUiBaseDialog::closeEvent(QCloseEvent* event)
{
    // The close box is a cancel request: the dialog ends through OnCancel.
    event->ignore();
    if (!m_ending)
        OnCancel();
}

void CAdUiBaseDialog::reject()
{
    if (!m_ending)
        OnCancel();
}

void CAdUiBaseDialog::accept()
{
    if (!m_ending)
        OnOK();
}

CAcUiDialog::CAcUiDialog(unsigned templateId, QWidget* parent) : CAdUiBaseDialog(parent), m_templateId(templateId) {}
