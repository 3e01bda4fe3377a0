#pragma once
// The mail archive print, without its window: what it reads of the sent-letters archive display
// (the recipients' kind, the grouping level, the lines in its order and its period), the rows of
// one run with their page marks, and the column-list printable drawing them under the heading
// and the column titles on every page.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "print/framework/ImprimableListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpArchiveCourrier = "TFicheImpArchiveCourrier";

// A line of the archive display: level 1 a class group, 2 a recipient, 3 a letter.
struct TLigneArchiveCourrier {
  std::uint8_t Niveau = 3;
  std::string Nom, SecondNom;  // the line's name and the second part of it
  double Date = 0;             // the letter's
  std::string Modele;
  bool ModeleExiste = true;
  std::string Categorie, Classe;
  std::int32_t Cumul = 0;  // the letters of the line
};

// The sent-letters archive display; the mail, SMS and letters implement it.
class IArchiveCourrierImp {
 public:
  virtual ~IArchiveCourrierImp() = default;
  // The item of the recipients combo (1 teachers, 2 guardians, another students).
  virtual std::int32_t ElementDestinataires() const = 0;
  // The list's grouping level; 0 when flat (levels exist for students only).
  virtual std::int32_t NiveauCourant() const = 0;
  // The lines shown, and line p (from 1) in the display's order; false when there is none.
  virtual std::int32_t NombreLignes() const = 0;
  virtual bool Ligne(std::int32_t p, TLigneArchiveCourrier& ligne) const = 0;
  // The period's text when it has one, else its dates.
  virtual std::string TextePeriode() const = 0;
  virtual double DateDebut() const = 0;
  virtual double DateFin() const = 0;
};

// The recipients' kind of a combo item: 0 teachers, 1 guardians, 2 students.
std::uint8_t GenreArchiveCourrier(std::int32_t element);

struct TLigneArchiveImp {
  std::int32_t Numero = 0;
  std::uint8_t Genre = 3;  // the display line's level
  std::string Classe, Destinataire, Date, Modele, Categorie, Cumul;  // cut to 50, 50, 10, 50, 50 and 6
  bool ModeleAbsent = false;
  bool FinDePage = false;  // the line's number a multiple of the lines per page, or the last line
};

// The rows of one run, for pages of that many body lines.
std::vector<TLigneArchiveImp> ConstruireLignesArchive(const IArchiveCourrierImp& archive, std::int32_t lignesParPage);

// Columns: 0 class, 1 recipient, 2 date, 3 model, 4 category, 5 cumul; those kept for the
// recipients' kind and grouping level.
std::vector<std::size_t> ColonnesArchiveCourrier(std::uint8_t genre, std::int32_t niveau);

class TImprimableArchiveCourrier : public TImprimableOldListe {
  BV_CLASSE(TImprimableArchiveCourrier)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  const IArchiveCourrierImp* Archive = nullptr;  // not owned
  std::vector<TLigneArchiveImp> Lignes;
  TJeuxCouleurs Couleurs;  // the application's first colour set

  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;

 private:
  void DessinerCelluleArchive(std::int32_t ligne, bool titre, std::size_t colonne, const TRect& r, TCanevasImp& c);
  std::vector<std::size_t> Gardees;
  const TLigneArchiveImp* Courante = nullptr;
};

}  // namespace brevanor
