// The status bar of the window: the cursor's coordinates in the current UCS, the ORTHO toggle
// (also F8), the OSNAP toggle (running object snaps, also F3) and the MODEL / PAPER switch
// (TILEMODE).
#pragma once
#include <QStatusBar>

class QLabel;
class QToolButton;

namespace wb::gui {

class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    void setCoordinates(const QString& text);
    void setOrtho(bool on);
    void setSnaps(bool on);
    void setModelSpace(bool model);
    void setLineweights(bool shown);
    QString coordinates() const;

signals:
    void orthoToggled(bool on);
    void snapsToggled(bool on);
    void spaceToggled(bool model);
    void lineweightsToggled(bool shown);

private:
    QLabel* m_coordinates;
    QToolButton* m_ortho;
    QToolButton* m_snaps;
    QToolButton* m_space;
    QToolButton* m_lineweights;
};

}  // namespace wb::gui
