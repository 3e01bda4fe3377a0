#pragma once
// The program's built-in pictures, named cursors and skin pictures (data/ui/, Qt resources),
// looked up by name inside the resource tree only.
#include <QCursor>
#include <QImage>
#include <string>

namespace brevanor {

enum class TGenreRessource { Image, Curseur, Skin };

// The kit's module "Ressources": registers the pictures, cursors and skin pictures built into
// the kit's library with Qt's resources, and takes them back at the kit's stop.
void InitialiserRessourcesKit();
void FinaliserRessourcesKit();

// The picture of that name and kind; a missing, unreadable or oversized one (over 2,048
// pixels a side) gives an empty 2 x 2 picture and a trace line naming it. Names holding
// "/", "\" or ".." find nothing.
QImage ImageParNom(const std::string& nom, TGenreRessource genre = TGenreRessource::Image);
// Whether the picture exists and is readable (no trace).
bool RessourcePresente(const std::string& nom, TGenreRessource genre);

// Named cursors 1 to 28.
inline constexpr int NombreCurseursNommes = 28;
struct TCurseurNomme {
  const char* Nom;
  int PointX, PointY;  // hot spot
};
const TCurseurNomme& CurseurNommeDef(int numero);
// Loads the 28 cursors on the first hold of the running kit context; counts the holds.
void ChargerCurseurs();
void LibererCurseurs();
// The installed cursor of that number (the arrow when not installed).
QCursor CurseurNomme(int numero);

}  // namespace brevanor
