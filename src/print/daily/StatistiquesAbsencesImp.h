#pragma once
// The absence statistics print, without its window: what it reads of the statistics display
// (its period, totals, reasons and days, in grid steps), the eight statistic columns the user
// chooses and their bag, the rows built for one run (title, totals with a line per reason,
// the days with their header repeated at each page), the rates' text, and the column list
// printable drawing those rows. The reasons reach paper only with the right to see them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Dates.h"
#include "print/framework/ImprimableListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

class IImageImp;

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpAbsenceStatistique = "TFicheImpAbsenceStatistique";

// ---- What the statistics display holds

// Grid steps of courses not held because of an absence, the part of them replaced, and the
// parts whose reason is administrative (kind 1) or accompanying (kind 3).
struct TComptesStatistiqueAbsence {
  std::int64_t NonAssures = 0, Remplaces = 0, Administratifs = 0, Accompagnements = 0;
};

// A day of the period, or a group of days without absence (no date, its number of days).
struct TJourStatistiqueAbsence {
  double Date = 0;
  bool SansAbsence = false;
  std::int32_t NombreJours = 0;
  std::int64_t Prevus = 0;
  TComptesStatistiqueAbsence Comptes;
};

struct TMotifStatistiqueAbsence {
  std::string Libelle;
  std::uint8_t Genre = 0;  // 1 administrative, 2 personal, 3 accompanying
  TComptesStatistiqueAbsence Comptes;
};

// The absence statistics display's current results; the absences implement it.
class IStatistiquesAbsences {
 public:
  virtual ~IStatistiquesAbsences() = default;
  virtual double PremiereDate() const = 0;
  virtual double DerniereDate() const = 0;
  // Whether the display details the totals by absence reason.
  virtual bool DetailParMotif() const = 0;
  // The courses planned over the period, and the totals of the period.
  virtual std::int64_t TotalPrevus() const = 0;
  virtual TComptesStatistiqueAbsence Totaux() const = 0;
  // The reasons of the period, in the display's order.
  virtual std::vector<TMotifStatistiqueAbsence> Motifs() const = 0;
  // The days in the display's order.
  virtual std::vector<TJourStatistiqueAbsence> Jours() const = 0;
};

// ---- Options

// The eight statistic columns, in print order: planned, not held, absence rate, replaced,
// replacement rate, perceived rate, hours (administrative reasons), real rate.
inline constexpr std::size_t NombreColonnesStatistiques = 8;
using TColonnesStatistiques = std::array<bool, NombreColonnesStatistiques>;
// Their property keys, check boxes and caption keys.
extern const std::array<const char*, NombreColonnesStatistiques> ClesColonnesStatistiques;
extern const std::array<const char*, NombreColonnesStatistiques> CasesColonnesStatistiques;
extern const std::array<const char*, NombreColonnesStatistiques> TitresColonnesStatistiques;
// Read key by key (an absent key keeps its value), or written as booleans in the order above.
void EchangerColonnesStatistiques(TProprietes& sac, TColonnesStatistiques& colonnes, TSensEchange sens);

// ---- Rows

// "0,00%" when x or y is not positive, else (x × 10000 div y) / 100 in the general format
// with "%".
std::string TexteTauxStatistique(std::int64_t x, std::int64_t y);

enum class TGenreLigneStatistique : std::uint8_t {
  Vide = 0, Titre = 1, TitreSection = 2, Motif = 3, Jour = 4, EnTeteTotaux = 5, Total = 6, EnTeteJours = 7
};

inline constexpr std::size_t NombreCellulesStatistique = 10;
inline constexpr std::size_t LongueurCelluleStatistique = 100;

struct TLigneStatistique {
  std::int32_t Numero = 0;
  TGenreLigneStatistique Genre = TGenreLigneStatistique::Vide;
  bool Surligne = false;  // a group of days without absence
  // 0 label, 1 dates, 2 to 9 the eight statistic columns; each at most 100 characters.
  std::array<std::string, NombreCellulesStatistique> Cellules;
  std::uint8_t GenreMotif = 1;
};

// What the rows are written with.
struct TFormatsStatistiques {
  std::function<std::string(std::int64_t pas)> Duree;  // grid steps as the durations show
  platform::TParametresRegionaux Regionaux;               // day names, short date format
  bool VoirMotifs = true;                                 // the right to see the absence reasons
};

// The rows of one run over the display's results, the days header repeated whenever the last
// row number is a multiple of the rows per page (none when it is not positive).
std::vector<TLigneStatistique> ConstruireStatistiques(const IStatistiquesAbsences& statistiques,
                                                      const TFormatsStatistiques& formats,
                                                      std::int32_t lignesParPage);

// ---- The printable

// The picture of a reason kind (1 to 3); none otherwise.
const char* ImageGenreMotifStatistique(std::uint8_t genre);

class TImprimableStatistiquesAbsences : public TImprimableOldListe {
  BV_CLASSE(TImprimableStatistiquesAbsences)

 public:
  using TImprimableOldListe::TImprimableOldListe;
  TColonnesStatistiques Colonnes{true, true, true, true, true, true, true, true};
  std::vector<TLigneStatistique> Lignes;
  // The colour set of the application's first skin (its light colour).
  TJeuxCouleurs Couleurs;
  std::function<const IImageImp*(std::string_view nom)> Image;

  // The label column then one per chosen statistic, filling the usable width.
  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;
  // The 1-based positions of the chosen statistics' columns (0 when absent).
  std::int32_t PositionColonne(std::size_t statistique) const { return Positions[statistique]; }
  const TLigneStatistique* LigneCourante() const { return Courante; }

 private:
  void DessinerLibelle(std::int32_t ligne, const TRect& r, TCanevasImp& c);
  void DessinerStatistique(std::size_t statistique, std::int32_t ligne, const TRect& r, TCanevasImp& c);
  void DessinerImageCarree(TCanevasImp& c, const TRect& r, const char* nom) const;
  std::array<std::int32_t, NombreColonnesStatistiques> Positions{};
  std::int32_t DerniereColonne = 1;
  const TLigneStatistique* Courante = nullptr;
};

}  // namespace brevanor
