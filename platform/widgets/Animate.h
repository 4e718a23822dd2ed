#pragma once
// TAnimate: one of the system's small clips (the "find file" search, the file copy), played while
// Active, and showing StopFrame when stopped.

#include "platform/widgets/Control.h"

#include <QTimer>
#include <QWidget>

namespace ravlinc {

// Published enumerations: their keys are the value names resources and language files use.
namespace AnimateTypes {
Q_NAMESPACE

enum TCommonAVI { aviNone, aviFindFolder, aviFindFile, aviFindComputer, aviCopyFiles, aviCopyFile,
                  aviRecycleFile, aviEmptyRecycle, aviDeleteFile };
Q_ENUM_NS(TCommonAVI)

} // namespace AnimateTypes
using namespace AnimateTypes;

class TAnimate : public QWidget, public TControl {
    Q_OBJECT
    RAVLINC_CLASS
    RAVLINC_WIDGET
public:
    static constexpr int FrameCount = 8;

    explicit TAnimate(TComponent *owner = nullptr);

    int CommonAVI() const { return m_clip; }
    void SetCommonAVI(int clip);
    bool Active() const { return m_timer.isActive(); }
    void SetActive(bool active);
    int StopFrame() const { return m_stopFrame; }
    void SetStopFrame(int frame);
    int frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int stoppedFrame() const;

    int m_clip = aviNone;
    int m_stopFrame = 0;
    int m_frame = 0;
    QTimer m_timer;
};

} // namespace ravlinc
