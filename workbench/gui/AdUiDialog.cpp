// CAdUiBaseDialog and CAcUiDialog as Qt dialogs. DoModal is QDialog::exec. While an editor
// command is begun the dialog is hidden without ending its modal loop (a plain hide would end
// QDialog::exec), so prompts and picks can run in the drawing editor and the dialog comes back.
// A dialog that ends while its editor command is begun completes it first.
#include "host/adui.h"

#include <QCloseEvent>
#include <QShowEvent>

CAdUiBaseDialog::CAdUiBaseDialog(QWidget* parent) : QDialog(parent) {}

CAdUiBaseDialog::~CAdUiBaseDialog() = default;

int CAdUiBaseDialog::DoModal() { return exec(); }

int CAdUiBaseDialog::exec()
{
    const bool outer = m_inModalLoop;
    m_inModalLoop = true;
    const int result = QDialog::exec();
    m_inModalLoop = outer;
    return result;
}

void CAdUiBaseDialog::EndDialog(int result)
{
    if (m_editorCommand)
        CompleteEditorCommand(false);
    m_ending = true;
    done(result);
    m_ending = false;
}

bool CAdUiBaseDialog::BeginEditorCommand()
{
    m_editorCommand = true;
    hide();
    return true;
}

void CAdUiBaseDialog::CompleteEditorCommand(bool restoreDialogs)
{
    m_editorCommand = false;
    if (restoreDialogs && m_inModalLoop) {
        show();
        activateWindow();
        setFocus(Qt::OtherFocusReason);
    }
}

void CAdUiBaseDialog::setVisible(bool visible)
{
    if (!visible && m_inModalLoop && !m_ending) {
        QWidget::setVisible(false);
        return;
    }
    QDialog::setVisible(visible);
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
    // The close box is a cancel request; the dialog ends through OnCancel, not here.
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
