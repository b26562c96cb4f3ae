#pragma once
// The fixed sequence around every pick in the drawing while the panel is open: the host is told
// that an editor command begins and the panel hides; after the picking the host is told that it
// is complete, and the panel shows itself again over the refreshed drawing. What a tool does
// between completing and showing (loading another text, clearing the history) goes between
// Complete() and Reveal().

class CZendryDlg;

class CEditorPickBracket {
 public:
  // Hands the input to the drawing editor and hides the panel.
  explicit CEditorPickBracket(CZendryDlg& dialog);

  // Takes the input back from the drawing editor.
  void Complete();
  // Builds the panel's tooltips anew, shows the panel again and refreshes the drawing.
  void Reveal();
  // A pick the user cancelled ends the whole panel, without the steps of its Cancel.
  void EndPanel();

 private:
  CZendryDlg& m_dialog;
};
