/*
 * Prints address labels for teachers, students and guardians on sheets of X by Y labels.
 * TImpressionEtiquettes owns the report, its printer target and the printable; it reads the
 * options, copies the sheet's margins and gutters into the report, checks that the labels fit the
 * paper and starts the print or preview. The printable gives the size of a block, then draws it,
 * moving row by row over the sheet, while NumeroEtiquette turns the position into a resource
 * number according to the chosen order. The sources turn that number into address lines. Label
 * sizes are in tenths of a millimetre, margins and gutters in centimetres.
 */
#include "print/timetables/EtiquettesImp.h"

#include <algorithm>
#include <cmath>

#include "core/objects/Traduction.h"
#include "model/administration/Villes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Professeurs.h"
#include "model/people/InfosProfesseurs.h"
#include "model/people/Pays.h"
#include "model/people/Responsables.h"
#include "platform/Texte.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/RapportListe.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "ui/kit/models/StylesPolice.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TRenduPlanche, TObject)
BV_DEFINIR_CLASSE(TRenduEtiquette, TObject)
BV_DEFINIR_CLASSE(TRenduEtiquetteZOK, TRenduEtiquette)
BV_DEFINIR_CLASSE(TOptionsImprimableEtiquette, TOptionsImprimable)
BV_DEFINIR_CLASSE(TSourcesEtiquettes, TObject)
BV_DEFINIR_CLASSE(TRessourceEtiquettes, TSourcesEtiquettes)
BV_DEFINIR_CLASSE(TImprimableEtiquette, TImprimable)

namespace {

constexpr TChaineDeRessource RS_JobEtiquettes{"WinImpressionEtiquette_RS_JobEtiquettes", "Etiquettes"};
constexpr TChaineDeRessource RS_TitreInadequationTailles{"WinImpressionEtiquette_RS_TitreInadequationTailles",
                                                         "Impression impossible !"};
constexpr TChaineDeRessource RS_Corps1InadequationTailles{
    "WinImpressionEtiquette_RS_Corps1InadequationTailles",
    "Les tailles respectives de la planche, des étiquettes et des gouttières ne sont pas en adéquation."};
constexpr TChaineDeRessource RS_Corps2InadequationTailles{"WinImpressionEtiquette_RS_Corps2InadequationTailles",
                                                          "Il est impératif de les redéfinir."};

constexpr std::int32_t etqCibleImprimante = 1;
constexpr TColor etqRouge = 0x0000FF;

// The margins of the labels are in centimetres: millimetres are ten times the value.
double etqMillimetres(const TMargesBase& m, int cote) {
  static const TConvertisseurUnitesImp ecran(ResolutionEcranImp, ResolutionEcranImp);
  return m.MargeEnMillimetres(cote, ecran);
}

// Reads or writes the four sides under one node. The node has to exist before its dotted keys are
// written, so it is added first.
void etqEchangerCotes(TMargesBase& m, TProprietes& sac, std::string_view noeud, TSensEchange sens, double maximum) {
  static constexpr struct {
    const char* Cle;
    int Cote;
  } cotes[] = {{"Haut", 1}, {"Bas", 3}, {"Gauche", 0}, {"Droite", 2}};
  if (sens == seEcrire) sac.Ajouter(noeud, ValeurPropProprietes(CreerPossede<TProprietes>()));
  // The side numbers are 0 left, 1 top, 2 right and 3 bottom, as in the rest of the code. On
  // reading, a value below 0, above the maximum or not a number is dropped and the side keeps what
  // it had.
  for (const auto& c : cotes) {
    double v = m.Valeurs[static_cast<std::size_t>(c.Cote)];
    sac.EchangerExtended(std::string(noeud) + "." + c.Cle, v, sens);
    if (sens == seLire && v >= 0 && v <= maximum) m.Valeurs[static_cast<std::size_t>(c.Cote)] = v;
  }
}

// A node of the bag, none when absent, not a node or on a path through a value.
TProprietes* etqNoeud(TProprietes& sac, std::string_view chemin) {
  TypeValeurProp v;
  try {
    return sac.Trouver(chemin, v) && v.Genre() == tvProprietes ? v.Proprietes() : nullptr;
  } catch (const EExceptionPropriete&) {
    return nullptr;
  }
}

}  // namespace

std::int32_t DixiemesMmTronques(double centimetres) {
  // The small addition makes up for binary rounding: 0.29 cm times 100 is slightly under 29 and
  // would otherwise be cut to 28.
  const double v = std::floor(centimetres * 100 + 1e-6);
  // Negative, huge and not-a-number values give 0, so the conversion to an integer stays defined.
  return v >= 0 && v < 1e9 ? static_cast<std::int32_t>(v) : 0;
}

// Compares the labels with their n - 1 gutters to the room, in both directions: too small is out
// of tolerance as well as too large. Three labels of 700 without gutters in 2090 make 2100, about
// 0.5 % over, so they are within a tolerance of 0.01.
bool HorsToleranceEtiquettes(std::int32_t n, std::int32_t espace, std::int32_t taille, double tolerance,
                             std::int32_t gouttiere) {
  if (espace <= 0) return true;  // no room: never within
  const double total = static_cast<double>(n) * taille + static_cast<double>(n - 1) * gouttiere;
  return std::fabs(1 - total / espace) > tolerance;
}

// ---- Sheet and label

void TRenduPlanche::Echanger(TProprietes& sac, TSensEchange sens) {
  if (sens == seEcrire) sac.Ajouter("RenduPlanche", ValeurPropProprietes(CreerPossede<TProprietes>()));
  EchangerEntierBorne(sac, "RenduPlanche.NombreEtiquettesX", NombreEtiquettesX, NombreEtiquettesMin,
                      NombreEtiquettesMax, sens);
  EchangerEntierBorne(sac, "RenduPlanche.NombreEtiquettesY", NombreEtiquettesY, NombreEtiquettesMin,
                      NombreEtiquettesMax, sens);
  etqEchangerCotes(Marges, sac, "RenduPlanche.Marges", sens, EcartPlancheMaxCm);
  if (sens == seEcrire) sac.Ajouter("RenduPlanche.Gouttieres", ValeurPropProprietes(CreerPossede<TProprietes>()));
  // Slot 0 is the horizontal gutter, lying between two rows, and slot 1 the vertical one, between
  // two columns. A value out of range leaves the gutter as it was.
  const auto gouttiere = [&](const char* cle, int cote) {
    double v = Gouttieres.Valeurs[static_cast<std::size_t>(cote)];
    sac.EchangerExtended(cle, v, sens);
    if (sens == seLire && v >= 0 && v <= EcartPlancheMaxCm) Gouttieres.Valeurs[static_cast<std::size_t>(cote)] = v;
  };
  gouttiere("RenduPlanche.Gouttieres.Horizontal", 0);
  gouttiere("RenduPlanche.Gouttieres.Vertical", 1);
}

TRenduEtiquette::TRenduEtiquette(const TMarges& margesImprimante) { AjusterPadding(margesImprimante); }

// Raises each side of the padding to at least the printer's own margin, so that text does not fall
// where the printer cannot reach. Both are compared in millimetres and stored in centimetres; the
// unit is set after the loop because the sides are still read in their former unit until then.
void TRenduEtiquette::AjusterPadding(const TMarges& margesImprimante) {
  for (int cote = 0; cote < 4; ++cote)
    Padding.Valeurs[static_cast<std::size_t>(cote)] =
        std::max(etqMillimetres(margesImprimante, cote), etqMillimetres(Padding, cote)) / 10;
  Padding.Unite = impCentimetre;
}

void TRenduEtiquette::Echanger(TProprietes& sac, TSensEchange sens) {
  EchangerEntierBorne(sac, "Largeur", Largeur, TailleEtiquetteMin, TailleEtiquetteMax, sens);
  EchangerEntierBorne(sac, "Hauteur", Hauteur, TailleEtiquetteMin, TailleEtiquetteMax, sens);
  etqEchangerCotes(Padding, sac, "Padding", sens, MargeMaxCentimetresImp);
  sac.EchangerBooleen("AvecStyleBold", AvecStyleBold, sens);
}

// GetLignes leaves this country out of the addresses.
void TRenduEtiquetteZOK::InitialiserPaysParDefaut(std::string_view pays) {
  PaysParDefaut = platform::PremiersCaracteres(pays, LongueurPaysParDefautMax);
}

// The padding is a seventh of the label's smaller side, then raised to the printer's margins: a
// label of 700 by 350 gets 350 / 100 / 7 = 0.5 cm. This replaces whatever padding was read from
// the options.
void TRenduEtiquetteZOK::CalculerPadding(const TMarges& margesImprimante) {
  const double septieme = std::min(Largeur, Hauteur) / 100.0 / 7;
  Padding = TMarges(septieme, septieme, septieme, septieme);
  AjusterPadding(margesImprimante);
}

TOptionsImprimableEtiquette::TOptionsImprimableEtiquette(TPossede<TRenduEtiquette> rendu)
    : RenduEtiquette(std::move(rendu)), RenduPlanche(CreerPossede<TRenduPlanche>()) {}

void TOptionsImprimableEtiquette::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsImprimable::Echanger(sac, sens);
  EchangerCodeBorne(sac, "OrdreParcours", OrdreParcours, OrdreGaucheADroite, OrdreDeHautEnBas, sens);
  RenduPlanche->Echanger(sac, sens);
  // The sheet is created by the constructor, but the label comes from the caller and may be null.
  if (RenduEtiquette) RenduEtiquette->Echanger(sac, sens);
}

// ---- Positions

TPositionEtiquette PositionEtiquette(std::int32_t position, std::int32_t x, std::int32_t y) {
  // Counts below 1 are brought to 1, which keeps the divisions below from dividing by zero.
  x = std::max(x, 1), y = std::max(y, 1);
  const std::int32_t n = x * y, p = std::max(position, 1);
  TPositionEtiquette r;
  // Positions, rows and columns start at 1, sheets at 0. With 3 by 4 labels, position 17 is on
  // sheet 1, where it is the fifth label: column 16 % 3 + 1 = 2, row (5 + 2) / 3 = 2.
  r.Planche = (p - 1) / n;
  const std::int32_t surPlanche = p - r.Planche * n;
  r.Colonne = (p - 1) % x + 1;
  r.Ligne = (surPlanche + x - 1) / x;
  return r;
}

// Gives the resource number for a position counted row by row. In the downward order, with 3 by 4
// labels, position 17 (sheet 1, column 2, row 2) holds number 12 + 4 + 2 = 18. The result may
// exceed the number of resources; GetLignes then returns no lines and the label stays blank.
std::int32_t NumeroEtiquette(std::int32_t position, std::int32_t x, std::int32_t y, std::uint8_t ordre) {
  if (ordre != OrdreDeHautEnBas) return position;
  x = std::max(x, 1), y = std::max(y, 1);
  const TPositionEtiquette p = PositionEtiquette(position, x, y);
  return p.Planche * x * y + (p.Colonne - 1) * y + p.Ligne;
}

// ---- Addresses over a base

bool TAdressesEtiquettesBase::Adresse(std::uint32_t numero, std::uint8_t genreImp, TAdresseEtiquette& a) {
  // Emptied first, so nothing of a previous address remains when the record cannot be read.
  a = {};
  // Works on any record with these address fields. A town or country number of 0 means none and
  // leaves its text empty.
  const auto adresse = [&](const auto& r) {
    a.Lignes = {LireTexteCourt(&r.Adresse1), LireTexteCourt(&r.Adresse2), LireTexteCourt(&r.Adresse3),
                LireTexteCourt(&r.Adresse4)};
    a.CodePostal = LireTexteCourt(&r.CodePostal);
    if (r.Ville != 0) a.Ville = TVille::GetLibelle(base_, r.Ville);
    if (r.Pays != 0) a.Pays = TPays::GetNom(base_, r.Pays);
  };
  // A student or a guardian: the record's name line and address.
  const auto personne = [&](auto lire, auto nom, auto r) {
    if (!lire(base_, numero, r)) return false;
    a.Nom = nom(base_, numero);
    adresse(r);
    return true;
  };
  switch (genreImp) {
    // A teacher's address is in a separate information record. When there is none, the label still
    // carries the name and the result is true.
    case ProfesseurImp: {
      TypeProfesseur p;
      if (!TAccesProfesseurs::LireArticle(base_, numero, p)) return false;
      a.Nom = TAccesProfesseurs::GetNomFormate(base_, numero, 5);
      TypeInfosProfesseur infos;
      if (const std::uint32_t n = TInfosProfesseur::ChercherParProfesseur(base_, numero);
          n != 0 && TInfosProfesseur::LireArticle(base_, n, infos))
        adresse(infos);
      return true;
    }
    case EleveImp: return personne(TEleve::LireArticle, eleve::GetNomPrenom, TypeEleve{});
    case ResponsableImp: return personne(TAccesResponsables::LireArticle, TAccesResponsables::GetNomComplet, TypeResponsable{});
    default: return false;
  }
}

// ---- Sources

std::int32_t TSourcesEtiquettes::Preparer(const TOptionsImprimableEtiquette&) { return 0; }

void TSourcesEtiquettes::Vider() { Dernier = Courant = 0; }

TypeInfosCours TSourcesEtiquettes::GetLignes(std::int32_t, const TOptionsImprimableEtiquette&) { return {}; }

// Courant is 0 before the first label, so the first call moves to 1. Going past Dernier sets Fini
// and returns Courant to 0; with Dernier at 0 the run ends at once.
void TSourcesEtiquettes::Suivant() {
  if (Dernier > 0) {
    ++Courant;
    Fini = Courant > Dernier;
  } else {
    Fini = true;
  }
  if (Fini) Courant = 0;
}

// Finds the last position to visit when the sheet is walked row by row. In the left-to-right order
// that is simply the number of resources; in the downward order the last sheet's final resource
// may come before positions that are still needed, so it must be computed. A count of 0 or an
// unknown order leaves Dernier unchanged.
void TSourcesEtiquettes::CalculerDernier(std::int32_t nombre, const TOptionsImprimableEtiquette& options) {
  if (nombre <= 0) return;
  if (options.OrdreParcours == OrdreGaucheADroite) {
    Dernier = nombre;
    return;
  }
  if (options.OrdreParcours != OrdreDeHautEnBas) return;
  const std::int32_t x = std::max(options.RenduPlanche->NombreEtiquettesX, 1),
                     y = std::max(options.RenduPlanche->NombreEtiquettesY, 1), n = x * y;
  const std::int32_t pleines = nombre / n, reste = nombre - pleines * n;
  // Full sheets end on their last label whatever the order.
  if (reste == 0) {
    Dernier = pleines * n;
    return;
  }
  // Columns begun on the last sheet. With 3 by 4 labels and 17 resources, 5 remain, so 2 columns
  // are begun.
  const std::int32_t colonnes = (reste + y - 1) / y;
  // A single column ends on the row of its last label: 3 remaining give 2 * 3 + 1 = 7. Otherwise
  // the bottom row holds the last position, in the last column filled to the bottom: 8 remaining
  // give 9 + 2 = 11, while 5 give 9 + 2 - 1 = 10, since the second column stops at its first row.
  if (colonnes == 1) Dernier = pleines * n + (reste - 1) * x + 1;
  else if (reste % y == 0) Dernier = pleines * n + (y - 1) * x + colonnes;
  else Dernier = pleines * n + (y - 1) * x + colonnes - 1;
}

// Fini has to be cleared before Suivant, which places the sources on the first label and sets Fini
// again if there is none. The result counts positions, blank ones included, which matches the
// progress made once per drawn block.
std::int32_t TRessourceEtiquettes::Preparer(const TOptionsImprimableEtiquette& options) {
  if (!Ressources) return 0;
  CalculerDernier(Ressources->Nombre(), options);
  Fini = false;
  Suivant();
  return Dernier;
}

void TRessourceEtiquettes::Vider() {
  TSourcesEtiquettes::Vider();
  if (Ressources) Ressources->Vider();
}

// Fills a table of its own from the caller's, so that Vider later empties this one and not the
// caller's.
void TRessourceEtiquettes::SetRessources(const TTableRessourcesImp& table) {
  Ressources = std::make_unique<TTableRessourcesImp>(16);
  Ressources->AjouterTable(table);
}

// The number starts at 1 while the table starts at 0. A number past the end is normal in the
// downward order, where blank labels lie between filled ones, and gives no lines.
TypeInfosCours TRessourceEtiquettes::GetLignes(std::int32_t n, const TOptionsImprimableEtiquette& options) {
  TypeInfosCours lignes;
  TAdresseEtiquette a;
  if (n < 1 || n > NombreRessources() || Adresses == nullptr ||
      !Adresses->Adresse(Ressources->GetNumero(n - 1), Ressources->GetGenre(n - 1), a))
    return lignes;
  const std::uint8_t style = options.RenduEtiquette && options.RenduEtiquette->AvecStyleBold ? StyleGras : 0;
  // Drops texts that are empty once trimmed, and tells whether a line was added.
  const auto ajouter = [&](std::string_view texte, std::uint8_t separateur) {
    std::string t = RognerImp(texte);
    if (t.empty()) return false;
    lignes.push_back({std::move(t), style, separateur});
    return true;
  };
  (void)ajouter(a.Nom, SeparateurNonJoignable);
  // The first address line actually added takes the non-joinable separator, not necessarily the
  // first of the four: if Adresse1 is empty, Adresse2 takes that role.
  bool premiere = true;
  for (const std::string& l : a.Lignes)
    if (ajouter(l, premiere ? SeparateurNonJoignable : 2)) premiere = false;
  (void)ajouter(a.CodePostal, SeparateurNonJoignable);
  (void)ajouter(a.Ville, SeparateurMemeLigne);
  const auto* zok = dynamic_cast<const TRenduEtiquetteZOK*>(options.RenduEtiquette.get());
  // The comparison is exact, so a country written with other capitals than the default one is
  // printed.
  if (a.Pays != (zok != nullptr ? zok->PaysParDefaut : std::string())) (void)ajouter(a.Pays, 2);
  return lignes;
}

// ---- Printable

TImprimableEtiquette::TImprimableEtiquette(TRapport& rapport, TPossede<TRessourceEtiquettes> sources,
                                           TPossede<TRenduEtiquette> rendu)
    : TImprimable(rapport), sources_(std::move(sources)) {
  SetOptions(CreerPossede<TOptionsImprimableEtiquette>(std::move(rendu)));
}

TOptionsImprimableEtiquette& TImprimableEtiquette::GetOptionsEtiquette() const {
  // Relies on the constructor having installed options of this type; replacing them with another
  // kind would make this cast wrong.
  return static_cast<TOptionsImprimableEtiquette&>(Options());
}

TPositionEtiquette TImprimableEtiquette::GetPosition() const {
  const TRenduPlanche& p = *GetOptionsEtiquette().RenduPlanche;
  return PositionEtiquette(sources_->GetCourant(), p.NombreEtiquettesX, p.NombreEtiquettesY);
}

const TMarges& TImprimableEtiquette::MargesImprimante() const {
  static const TMarges aucune;
  return Rapport.GetCible() != nullptr && Rapport.GetCible()->Options ? Rapport.GetCible()->Options->MargesPeripherique
                                                                      : aucune;
}

// Preparer already steps to the first label, so the return to the start has to come before it. Its
// result sets the length of the progress.
void TImprimableEtiquette::Commencer() {
  sources_->RevenirAuDebut();
  Rapport.InitialiserProgression(sources_->Preparer(GetOptionsEtiquette()));
}

void TImprimableEtiquette::Reinitialiser() {
  // This also empties the resources, so they must be given again before another print, as Imprimer
  // does.
  if (sources_) sources_->Vider();
  TImprimable::Reinitialiser();
}

// Cuts from an outer label the strip the printer cannot reach: with a sheet margin of 2 and a
// printer margin of 5, its block loses 3 on that side. The tests are independent because a sheet
// with one row or column has labels that are outer on both opposite sides.
TTailleImp TImprimableEtiquette::ReduireAuxMargesImprimante(TTailleImp taille, const TPositionEtiquette& position) {
  const auto& c = Rapport.Convertisseur();
  const TRenduPlanche& p = *GetOptionsEtiquette().RenduPlanche;
  const TMarges& imprimante = MargesImprimante();
  const auto cache = [&](int cote) {
    return std::max(imprimante.MargeEnPixels(cote, c) - p.Marges.MargeEnPixels(cote, c), 0);
  };
  if (position.Ligne == 1) taille.Hauteur -= cache(1);
  if (position.Ligne == p.NombreEtiquettesY) taille.Hauteur -= cache(3);
  if (position.Colonne == 1) taille.Largeur -= cache(0);
  if (position.Colonne == p.NombreEtiquettesX) taille.Largeur -= cache(2);
  return taille;
}

void TImprimableEtiquette::DemanderBloc(bool, bool, std::uint8_t& drapeaux, TTailleImp& taille) {
  const auto& c = Rapport.Convertisseur();
  const TOptionsImprimableEtiquette& o = GetOptionsEtiquette();
  const TRenduPlanche& p = *o.RenduPlanche;
  const TPositionEtiquette position = GetPosition();
  drapeaux = BlocHauteurEntiere;
  // The first label of a sheet asks for a new page only if the current one has been used;
  // otherwise the print would begin with an empty page.
  if (position.Colonne == 1 && position.Ligne == 1) {
    if (Rapport.PageOccupee()) drapeaux |= BlocNouvellePage;
  } else if (position.Colonne == 1) {
    drapeaux |= BlocNouvelleLigne;
  }
  // Sizes in tenths of a millimetre become centimetres when divided by 100.
  taille = {c.CentimetresEnPixelsX(o.RenduEtiquette->Largeur / 100.0),
            c.CentimetresEnPixelsY(o.RenduEtiquette->Hauteur / 100.0)};
  taille = ReduireAuxMargesImprimante(taille, position);
  // The last row and column cut at the usable area's edge, from the place the block will take.
  const std::int32_t gh = o.Gouttieres.MargeEnPixels(0, c), gv = o.Gouttieres.MargeEnPixels(1, c);
  const TRapport::TCurseur& k = Rapport.Curseur();
  if (AjusterDerniereLigne && position.Ligne == p.NombreEtiquettesY) {
    // Repeats where the report will put the block: at the top of the area for the first row, under
    // the current line when a new one starts, and level with the current line for the other
    // columns. The gutter counts only once something lies above.
    const std::int32_t haut = position.Ligne == 1    ? Rapport.Origine.Y
                              : position.Colonne == 1 ? k.BasLigne + (k.BasLigne > Rapport.Origine.Y ? gv : 0)
                                                      : k.HautLigne + (k.HautLigne > Rapport.Origine.Y ? gv : 0);
    // With an origin of 0, a usable height of 2900, a top of 2610 and a label of 300, the excess
    // is 10 and the block becomes 290 high.
    const std::int32_t exces = haut + taille.Hauteur - (Rapport.Origine.Y + Rapport.Zone.Hauteur);
    if (exces > 0) taille.Hauteur -= exces;
  }
  if (AjusterDerniereColonne && position.Colonne == p.NombreEtiquettesX) {
    const std::int32_t gauche =
        position.Colonne == 1 ? Rapport.Origine.X : k.X + (k.X > Rapport.Origine.X ? gh : 0);
    const std::int32_t exces = gauche + taille.Largeur - (Rapport.Origine.X + Rapport.Zone.Largeur);
    if (exces > 0) taille.Largeur -= exces;
  }
  // After these cuts a size could reach zero or less; a block keeps at least one pixel each way.
  taille.Largeur = std::max(taille.Largeur, 1), taille.Hauteur = std::max(taille.Hauteur, 1);
}

TRect TImprimableEtiquette::AppliquerPadding(const TRect& bloc, const TPositionEtiquette& position) const {
  const auto& c = Rapport.Convertisseur();
  const TOptionsImprimableEtiquette& o = GetOptionsEtiquette();
  const TRenduPlanche& p = *o.RenduPlanche;
  const TMarges& imprimante = MargesImprimante();
  // In the side order left, top, right, bottom, like the margins.
  const bool exterieur[4] = {position.Colonne == 1, position.Ligne == 1, position.Colonne == p.NombreEtiquettesX,
                             position.Ligne == p.NombreEtiquettesY};
  std::int32_t retraits[4];
  for (int cote = 0; cote < 4; ++cote) {
    // P is the padding, M the printer's margin and S the sheet's margin on this side. With P = 4,
    // M = 5 and S = 2, an inner label is inset by 5; an outer one, whose block already lost 3, by
    // 2, so its text also stays 5 from the label's real edge.
    const std::int32_t P = o.RenduEtiquette->Padding.MargeEnPixels(cote, c), M = imprimante.MargeEnPixels(cote, c),
                       S = p.Marges.MargeEnPixels(cote, c);
    std::int32_t r = S < M ? std::max(P, M) : P;
    // The outer label's block already lost what the printer cannot reach.
    if (exterieur[cote] && S < M) r = std::max(r - (M - S), 0);
    retraits[cote] = r;
  }
  TRect t = bloc;
  t.Left += retraits[0], t.Top += retraits[1], t.Right -= retraits[2], t.Bottom -= retraits[3];
  // A padding larger than the block gives an empty rectangle, not an inverted one.
  t.Right = std::max(t.Right, t.Left);
  t.Bottom = std::max(t.Bottom, t.Top);
  return t;
}

bool TImprimableEtiquette::DessinerBloc(TBlocImpression& bloc, bool) {
  if (bloc.Canevas == nullptr) return true;
  TCanevasImp& canevas = *bloc.Canevas;
  // Puts the canvas font back on every way out, exceptions included, since the drawing below
  // changes it.
  struct TGardePolice {
    TCanevasImp& c;
    TPoliceImp p = c.Police;
    ~TGardePolice() { c.Police = p; }
  } garde{canevas};
  bloc.Vider();
  if (Rapport.Options().TraceDebug) TTraceDebug::Cadre(canevas, bloc.Rect, etqRouge);
  const TOptionsImprimableEtiquette& o = GetOptionsEtiquette();
  const TRenduPlanche& p = *o.RenduPlanche;
  TDessinImp::AppliquerPolice(canevas.Police, o.Police.Nom, o.Police.TailleSouhaitee, Rapport.Convertisseur());
  // The styles are cleared here because bold comes from the style carried by the lines of
  // GetLignes.
  canevas.Police.Gras = canevas.Police.Italique = canevas.Police.Souligne = canevas.Police.Barre = false;
  canevas.Police.Couleur = 0;
  SetHauteurLigneTexte(bloc, 1);
  const TPositionEtiquette position = GetPosition();
  const TRect texte = AppliquerPadding(bloc.Rect, position);
  // The position decides where the block goes; this number decides whose address it holds.
  const std::int32_t numero =
      NumeroEtiquette(sources_->GetCourant(), p.NombreEtiquettesX, p.NombreEtiquettesY, o.OrdreParcours);
  const TypeInfosCours lignes = sources_->GetLignes(numero, o);
  if (!lignes.empty()) {
    TFormatteurContenu formatteur(canevas, *this, {}, texte);
    formatteur.Alignement = TAlignementContenu::Gauche;
    formatteur.Dessiner(lignes);
  }
  // Blank labels count too, because the length given at the start includes them.
  Rapport.AvancerProgression();
  return true;
}

// ---- Print object

TImpressionEtiquettes::TImpressionEtiquettes(TContexteImpression& contexte, const TTextesEnTeteRapport& textes,
                                             IServicesRapportListe& services, IAdressesEtiquettes* adresses)
    : services_(services),
      rapport_(CreerPossede<TRapportZOK>(contexte, textes)),
      cibles_(std::make_unique<TListeCibleRapport>()) {
  // The target must be in place before the printable is created, as the label's first padding is
  // computed from the printer margins held by the target's options.
  cibles_->SetCible(services_.CreerCibleImprimante(*rapport_), etqCibleImprimante);
  rapport_->SetCible(cibles_->GetCible(etqCibleImprimante), etqCibleImprimante);
  imprimable_ = Creer<TImprimableEtiquette>(*rapport_, CreerPossede<TRessourceEtiquettes>(adresses),
                                            CreerPossede<TRenduEtiquetteZOK>(MargesImprimante()));
}

// The report lets go of its target before either is freed, and the list that holds the targets
// goes last.
TImpressionEtiquettes::~TImpressionEtiquettes() {
  rapport_->SetCible(nullptr, 0);
  rapport_.reset();  // frees the printable
  cibles_.reset();
}

TRapport& TImpressionEtiquettes::GetRapport() const { return *rapport_; }

TRenduEtiquetteZOK& TImpressionEtiquettes::Rendu() const {
  // Valid as long as the printable keeps the label object created by the constructor, which is of
  // this type.
  return static_cast<TRenduEtiquetteZOK&>(*Options().RenduEtiquette);
}

const TMarges& TImpressionEtiquettes::MargesImprimante() const {
  static const TMarges aucune;
  TCibleRapport* c = cibles_->GetCible(etqCibleImprimante);
  return c != nullptr && c->Options ? c->Options->MargesPeripherique : aucune;
}

void TImpressionEtiquettes::LireOptions(TProprietes& sac) {
  // Reads one part of the options by itself: a missing node is skipped, leaving the present
  // settings.
  const auto lire = [](TProprietes* noeud, const auto& f) {
    if (noeud == nullptr) return;
    try {
      f(*noeud);
    } catch (const EExceptionPropriete&) {
      // A value of another kind ends this part's reading; the others are read all the same.
    }
  };
  lire(etqNoeud(sac, "OptionsRapport"), [&](TProprietes& n) { rapport_->Options().LireProprietes(n); });
  if (etqNoeud(sac, "Imprimable1.OptionsImprimable") != nullptr)
    lire(etqNoeud(sac, "Imprimable1"), [&](TProprietes& n) { imprimable_->LireOptions(n); });
  if (TCibleRapport* c = cibles_->GetCible(etqCibleImprimante); c != nullptr && c->Options)
    lire(etqNoeud(sac, "CibleEtiquetteImprimante"), [&](TProprietes& n) { c->LireOptions(n); });
  // The orientation follows the target's options, so it comes after their reading. PreparerRapport
  // comes last because it overwrites report settings just read, such as the title, headers and
  // margins.
  AppliquerOrientation();
  PreparerRapport();
}

void TImpressionEtiquettes::EcrireOptions(TProprietes& sac) {
  sac.Vider();
  (void)rapport_->EcrireOptions(sac);  // a failure leaves what it wrote: nothing else to keep
  // Creates the node that the dereference of etqNoeud below counts on finding.
  sac.Modifier("CibleEtiquetteImprimante", ValeurPropProprietes(CreerPossede<TProprietes>()));
  if (TCibleRapport* c = cibles_->GetCible(etqCibleImprimante); c != nullptr && c->Options)
    c->EcrireOptions(*etqNoeud(sac, "CibleEtiquetteImprimante"));
}

// Gives the whole page to the labels by removing headers, footer and their zones. Margins and
// gutters are copied from the sheet, so this has to run again after the sheet changes and before
// printing.
void TImpressionEtiquettes::PreparerRapport() {
  TOptionsRapport& o = rapport_->Options();
  o.TitreRapport = TexteRessource(RS_JobEtiquettes);
  o.EnteteDate = o.EnteteNumPage = o.EnteteNomBase = o.EnteteNomEtablissement = false;
  o.AvecPied = o.AvecMention = false;
  AppliquerMarges();
  o.EspacePied = TMargeVerticale();
  o.ZonesEnteteEtPied.Haut() = o.ZonesEnteteEtPied.Bas() = 0;
  o.PolicePied.TailleSouhaitee = 0;
  AppliquerGouttieres();
  Options().Police.TailleMin = 1;
}

void TImpressionEtiquettes::AppliquerMarges() {
  TMarges& m = rapport_->Options().Marges;
  m.Valeurs = Planche().Marges.Valeurs;
}

// The two directions are crossed on purpose: the sheet names a gutter by the way it runs, the
// printable by the way it spaces blocks. The sheet's vertical gutter therefore becomes the
// horizontal gap between columns.
void TImpressionEtiquettes::AppliquerGouttieres() {
  TGouttieres& g = Options().Gouttieres;
  TGouttieres& planche = Planche().Gouttieres;
  g.Horizontal() = planche.Vertical();
  g.Vertical() = planche.Horizontal();
  g.Unite = planche.Unite;
}

void TImpressionEtiquettes::AppliquerOrientation() {
  if (rapport_->GetCible() != nullptr) rapport_->AppliquerParametresCible();
}

std::int32_t TImpressionEtiquettes::EspaceDisponible(bool horizontal) const {
  const TRenduPlanche& p = Planche();
  const auto marge = [&](int cote) { return DixiemesMmTronques(etqMillimetres(p.Marges, cote) / 10); };
  if (horizontal)
    return rapport_->TaillePapierX - marge(0) - marge(2) -
           DixiemesMmTronques(p.Gouttieres.Valeurs[1]) * (p.NombreEtiquettesX - 1);
  return rapport_->TaillePapierY - marge(1) - marge(3) -
         DixiemesMmTronques(p.Gouttieres.Valeurs[0]) * (p.NombreEtiquettesY - 1);
}

TImpressionEtiquettes::TSens TImpressionEtiquettes::Sens(bool horizontal) const {
  const TRenduPlanche& p = Planche();
  TSens s;
  s.Nombre = horizontal ? p.NombreEtiquettesX : p.NombreEtiquettesY;
  s.Taille = horizontal ? Rendu().Largeur : Rendu().Hauteur;
  // Slot 1, the vertical gutter, separates columns, hence its use for the horizontal direction.
  s.Gouttiere = DixiemesMmTronques(p.Gouttieres.Valeurs[horizontal ? 1 : 0]);
  s.Espace = EspaceDisponible(horizontal);
  // The tolerance is taken on the room between the margins, gutters included once.
  s.DansTolerance = s.Nombre >= 1 && s.Espace > 0 &&
                    !HorsToleranceEtiquettes(s.Nombre, s.Espace + (s.Nombre - 1) * s.Gouttiere, s.Taille, 0.01, s.Gouttiere);
  return s;
}

// The labels fit if they take no more than the room, or exceed it within the 1 % tolerance. Labels
// much smaller than the room are accepted. The product is made in 64 bits to avoid overflow.
bool TImpressionEtiquettes::TaillesCompatibles(bool horizontal) const {
  const TSens s = Sens(horizontal);
  if (s.Nombre < 1) return false;  // no label across (or down) never fits
  return s.Espace > 0 && (static_cast<std::int64_t>(s.Nombre) * s.Taille <= s.Espace || s.DansTolerance);
}

// True when the labels are accepted by tolerance alone. Three labels of 658 in a room of 1960 with
// gutters of 20 take 1974, which is too much, but 2014 against 2000 with gutters is 0.7 % over:
// DemanderBloc then cuts the last column.
bool TImpressionEtiquettes::DoitAjusterDernier(bool horizontal) const {
  const TSens s = Sens(horizontal);
  return s.DansTolerance && static_cast<std::int64_t>(s.Nombre) * s.Taille > s.Espace;
}

// Besides checking, this recomputes the padding from the present label size and printer margins,
// so it must run before drawing. The padding of two opposite sides must also leave some room for
// text.
bool TImpressionEtiquettes::VerifierTailles() {
  TRenduEtiquetteZOK& r = Rendu();
  r.CalculerPadding(MargesImprimante());
  const auto retrait = [&](int a, int b) {
    return DixiemesMmTronques((etqMillimetres(r.Padding, a) + etqMillimetres(r.Padding, b)) / 10);
  };
  return TaillesCompatibles(true) && TaillesCompatibles(false) && retrait(0, 2) < r.Largeur &&
         retrait(1, 3) < r.Hauteur;
}

bool TImpressionEtiquettes::Imprimer(const TTableRessourcesImp* table, bool apercu) {
  // Nothing to print fails without a message, unlike sizes that do not fit.
  if (table == nullptr || table->Nombre() == 0) return false;
  imprimable_->Sources().SetRessources(*table);
  if (!VerifierTailles()) {
    if (rapport_->Contexte.AfficherMessage)
      rapport_->Contexte.AfficherMessage(
          TexteRessource(RS_Corps1InadequationTailles) + "\r\n" + TexteRessource(RS_Corps2InadequationTailles),
          TexteRessource(RS_TitreInadequationTailles));
    return false;
  }
  // Set once the sizes are accepted and before the run, as DemanderBloc reads them for each block.
  imprimable_->AjusterDerniereColonne = DoitAjusterDernier(true);
  imprimable_->AjusterDerniereLigne = DoitAjusterDernier(false);
  try {
    if (!apercu) return rapport_->Executer();
    // Ends the target however the preview finishes. If an exception is thrown, this happens before
    // the handler below calls Terminer.
    struct TFinCible {
      TRapport& r;
      ~TFinCible() { r.TerminerCible(); }
    } fin{*rapport_};
    rapport_->Preparer();
    rapport_->MasquerProgression();
    return services_.Apercu(*rapport_, etqCibleImprimante, {});
  } catch (...) {
    rapport_->Terminer();
    // An exception the report has dealt with becomes a plain failure; another one goes on to the
    // caller.
    if (rapport_->TraiterException()) return false;
    throw;
  }
}

bool ImprimerEtiquettesPublipostage(TImpressionEtiquettes& impression, TProprietes* sac, std::string_view pays,
                                    const TTableRessourcesImp& destinataires) {
  // Either way the report is prepared before printing, since LireOptions ends with
  // PreparerRapport.
  if (sac != nullptr) impression.LireOptions(*sac);
  else impression.PreparerRapport();
  impression.Rendu().InitialiserPaysParDefaut(pays);
  return impression.Imprimer(&destinataires, false);
}

}  // namespace brevanor
