#pragma once

// The program's icon: the sheet of a form with its letter, drawn in the sizes a title
// bar, a task bar and the about box ask for. Every window shows it.

#include <QList>

class QIcon;
class QImage;

// The icon in its sizes of up to `largest` pixels.
QIcon ProgramIcon(int largest = 256);
// The same in two steps: the sizes decoded, which any thread may do, then the icon made of
// them, on the windows' thread.
QList<QImage> ProgramIconImages(int largest = 256);
QIcon ProgramIconOf(const QList<QImage>& images);
