#pragma once
// The print of the absences with their courses not held, without its window: the thirteen
// columns the user chooses and orders (the print's own column catalogue, "ColonnesAbs"), the
// rows copied one for one from the display of courses not held (its total row, its two levels
// of group rows and its course rows) with the column titles at the top of every page, and the
// printable that draws them in landscape under the display's period. The absence reasons and
// their status reach paper only with the right to see them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "print/framework/CatalogueColonnesImp.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImprimableListe.h"
#include "print/framework/RapportListe.h"
#include "ui/kit/models/Couleurs.h"

namespace brevanor {

class IImageImp;

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpAbsencesCoursNonAssures = "TFicheImpAbsencesCoursNonAssures";

// The texts of a row, in this order.
enum TTexteCoursNonAssure : std::uint8_t {
  TexteCnaMois, TexteCnaJour, TexteCnaDate, TexteCnaDebut, TexteCnaDuree, TexteCnaProfesseur, TexteCnaMatiere,
  TexteCnaClasses, TexteCnaSite, TexteCnaMotif, TexteCnaStatut, TexteCnaRemplacant, NombreTextesCna
};
using TTextesCoursNonAssure = std::array<std::string, NombreTextesCna>;

// A row of the display of courses not held.
enum class TGenreLigneCoursNonAssure : std::uint8_t { Total, Groupe1, Groupe2, Cours };
struct TLigneAffichageCoursNonAssure {
  TGenreLigneCoursNonAssure Genre = TGenreLigneCoursNonAssure::Cours;
  bool Visible = true;
  // The display's text of each column (the status text is the print's own).
  TTextesCoursNonAssure Textes;
  TColor CouleurMatiere = clWhite, CouleurMotif = clWhite;
  std::uint8_t GenreMotif = 0;   // the reason's kind: 1 administrative, 2 personal, else none
  bool CoEnseignement = false;   // the course is taught by several teachers
  bool LigneDuCours = true;      // the course's own row (else the row of one of its teachers)
  bool DureePropre = true;       // a teacher's row with a duration of its own
};

// What the print reads of the display of courses not held: its rows in display order, the
// names of its two grouping columns ("ColMois" ...; empty: none) and its period.
class IAffichageCoursNonAssuresImp {
 public:
  virtual ~IAffichageCoursNonAssuresImp() = default;
  virtual std::vector<TLigneAffichageCoursNonAssure> Lignes() const = 0;
  virtual std::array<std::string, 2> ColonnesRegroupement() const = 0;
  virtual double PremiereDate() const = 0;
  virtual double DerniereDate() const = 0;
};

// ---- Columns

inline constexpr const char* ColAbsCouleur = "ColAbsCouleur";
inline constexpr const char* ColAbsSite = "ColAbsSite";
inline constexpr const char* ColAbsMotif = "ColAbsMotif";
inline constexpr const char* ColAbsStatut = "ColAbsStatut";

extern const TDeclarationCatalogueImp CatalogueAbsencesCoursNonAssures;

// The offered bits the window gives at showing: the site column with the establishment's
// sites, the reason and status columns with the right to see the reasons.
void OffrirColonnesAbsencesCoursNonAssures(TCatalogueColonnesImp& catalogue, bool gestionSites, bool voirMotifs);

// A printed column: its catalogue name, the row's text it shows (-1: the colour column), its
// title key, alignment and width.
struct TColonneAbsencesCna {
  std::string Nom;
  std::int32_t Texte = -1;
  const char* CleTitre = nullptr;
  std::uint8_t Alignement = AlignGauche;
  std::int32_t Largeur = 0;  // hundredths of a centimetre
};
// The printed columns (offered and printed, by rank; the colour column left out in black and
// white), each f x weight wide for f = width x 10 / sum of their weights (1 when the sum is 0).
std::vector<TColonneAbsencesCna> ColonnesAbsencesCoursNonAssures(const TCatalogueColonnesImp& catalogue,
                                                                 bool noirEtBlanc, double largeurMm);

// ---- Rows

inline constexpr std::uint8_t SorteCnaTitres = 0, SorteCnaLigne = 1, SorteCnaVide = 2;

struct TLigneImpressionCna {
  std::uint8_t Sorte = SorteCnaVide;
  TTextesCoursNonAssure Textes;
  bool CoEnseignement = false, ImageAGauche = false;
  std::uint8_t Style = 0;
  bool ProfesseurItalique = false, ImageStatut = false, CarreMotif = false;
  TColor CouleurMatiere = clWhite, CouleurMotif = clWhite, CouleurPolice = clBlack, Fond = clWhite;
};

// The rows of a run, k data lines a page: a title row, then each shown row of the display
// with a title row again after every k-th row but after the last shown one.
std::vector<TLigneImpressionCna> LignesAbsencesCoursNonAssures(const IAffichageCoursNonAssuresImp& affichage,
                                                               std::int32_t k, const TJeuxCouleurs& couleurs);

// ---- Printable

class TImprimableAbsencesCoursNonAssures : public TImprimableOldListe {
  BV_CLASSE(TImprimableAbsencesCoursNonAssures)

 public:
  TImprimableAbsencesCoursNonAssures(TRapport& rapport, const TCatalogueColonnesImp& catalogue)
      : TImprimableOldListe(rapport), Catalogue(catalogue) {}
  void DefinirColonnes() override;
  void AllerALigne(std::int32_t n) override;

  // The run's rows (not owned; none outside a run) and the period of its header.
  void SetLignes(const std::vector<TLigneImpressionCna>* lignes);
  double PremiereDate = 0, DerniereDate = 0;
  std::function<const IImageImp*(std::string_view nom)> Image;
  const std::vector<TColonneAbsencesCna>& Colonnes() const { return Definies; }

 private:
  void DessinerCelluleCna(std::size_t colonne, bool titre, const TRect& r, TCanevasImp& c);
  const TCatalogueColonnesImp& Catalogue;
  std::vector<TColonneAbsencesCna> Definies;
  const std::vector<TLigneImpressionCna>* Lignes = nullptr;
  const TLigneImpressionCna* Courante = nullptr;
};

// The period of the header: "Du <first>", and " au <last>" when it differs.
std::string TextePeriodeCoursNonAssures(double premiere, double derniere);

// The run: the wait box opened, one page measured to know k, the rows built and printed
// (EExceptionImpressionAucuneDonnee for none); the rows forgotten and the wait box closed on
// every path. Whether the run was done.
bool ImprimerAbsencesCoursNonAssures(TRapportOldListeZOK& rapport, TImprimableAbsencesCoursNonAssures& imprimable,
                                     const IAffichageCoursNonAssuresImp& affichage, const TJeuxCouleurs& couleurs,
                                     bool apercu);

}  // namespace brevanor
