/*
 * Row numbers are turned into AHE numbers by AHEDeLigne, and the row list behind it is rebuilt by
 * Remplir after a change of filter or data, so a row number kept across a change may point to
 * another AHE. Creation runs through row 0 in a fixed order: the short label starts the buffer,
 * the long label completes it, and ValiderHeures writes the AHE and then the teachers' hours.
 * Orders that act on a table's current article need the table moved there first. The filter switch
 * lives in the application context, so it outlasts one editor.
 */
#include "ui/lists/models/EditeurHeuresAHE.h"

#include <algorithm>
#include <cmath>

#include "core/objects/Classe.h"
#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Etablissements.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"
#include "platform/Collation.h"
#include "platform/LatinAscii.h"
#include "platform/Texte.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

namespace {

// The button sets are or-ed bits, 3 and 5. Callers test the reply for equality with ehaReponseOui,
// so whatever else comes back counts as a no.
constexpr std::uint8_t ehaGenreQuestion = 1, ehaBoutonsOuiNon = 1 | 2, ehaBoutonsOuiAnnuler = 1 | 4;
constexpr std::int32_t ehaReponseOui = 6;
constexpr const char* ehaNomSTS = "STS";
// Durations closer than this (in days, a hundredth of a second) are equal.
constexpr double ehaEcart = 1e-7;

// The switch the context keeps when nothing else is installed, and the installed one.
class TFiltreAHESTSContexte : public IFiltreAHESTS, public TContexteApplication::IExtension {
 public:
  bool FiltreSTS() const override { return Actif; }
  void DefinirFiltreSTS(bool actif) override { Actif = actif; }
  bool Actif = false;
  IFiltreAHESTS* Installe = nullptr;
};
// Only the address of this constant is used, as the key of the extension; its value is not read.
const char ehaCleFiltre = 0;

// Creates the extension on first use. The raw pointer is taken before the std::move, because the
// unique_ptr is empty afterwards; from then on the context holds the object.
TFiltreAHESTSContexte& ehaFiltreContexte(TContexteApplication& contexte) {
  auto* f = static_cast<TFiltreAHESTSContexte*>(contexte.Extension(&ehaCleFiltre));
  if (f == nullptr) {
    auto nouveau = std::make_unique<TFiltreAHESTSContexte>();
    f = nouveau.get();
    contexte.DefinirExtension(&ehaCleFiltre, std::move(nouveau));
  }
  return *f;
}

TContexteApplication* ehaContexte(TNetBase* base) { return base != nullptr ? base->Contexte() : nullptr; }

// Puts ehaNomSTS into the translated text, and falls back to the raw translation when formatting
// throws, so a bad translation cannot stop a message from being shown.
std::string ehaFormatee(const char* cle) {
  const std::string texte = TraduireOuCle(cle);
  try {
    return Formater(texte, {std::string(ehaNomSTS)});
  } catch (const EErreurFormat&) {
    return texte;  // a translation that does not fit reads as it stands
  }
}

// Durations are fractions of a day in floating point, so exact equality would fail after a
// computation. One minute is about 0.0007, far above ehaEcart, so two durations a minute apart
// still differ.
bool ehaEgales(double a, double b) { return std::fabs(a - b) < ehaEcart; }

}  // namespace

// An installed switch takes precedence over the context's own. The reference may point to an
// object the context does not own, so whoever installs a switch must take it out again before
// destroying it.
IFiltreAHESTS& FiltreAHESTS(TContexteApplication& contexte) {
  TFiltreAHESTSContexte& f = ehaFiltreContexte(contexte);
  return f.Installe != nullptr ? *f.Installe : static_cast<IFiltreAHESTS&>(f);
}

// The context's own switch keeps its value while another one is installed, and that value applies
// again once nullptr is passed.
void InstallerFiltreAHESTS(TContexteApplication& contexte, IFiltreAHESTS* filtre) {
  ehaFiltreContexte(contexte).Installe = filtre;
}

// Number 0 means that there is no current teacher; the list is then left empty instead of holding
// a 0.
TProfesseursAHE ProfesseurCourantAHE(TNetBase* base) {
  TProfesseursAHE p;
  if (const std::uint32_t n = TAccesProfesseurs::NumeroCourant(base); n != 0) p.Professeurs.push_back(n);
  return p;
}

// NombreSelectionnes counts the selected elements, not the teachers found: three elements that
// lead to the same teacher give 3 with a single entry in Professeurs. The title, the totals and
// the confirmation all go by the element count.
TProfesseursAHE ProfesseursSelectionnesAHE(TContexteModificationsListes& k) {
  TProfesseursAHE p;
  p.ModeProfesseur = true;
  const std::uint8_t genre = k.Servir().GenreAffichageCourant();
  const std::vector<std::uint32_t> elements = k.Servir().ElementsSelectionnes(genre);
  p.NombreSelectionnes = static_cast<std::uint32_t>(elements.size());
  for (const std::uint32_t element : elements) {
    TRessourceElement r;
    // Elements that yield no resource, a resource of another genre or the number 0 add no teacher,
    // though they stay in the count above.
    if (!RessourceElementAffichage(k, genre, element, r) || r.Genre != 0 || r.Numero == 0) continue;
    if (std::find(p.Professeurs.begin(), p.Professeurs.end(), r.Numero) == p.Professeurs.end())
      p.Professeurs.push_back(r.Numero);
  }
  // Later code takes the first teacher as the current one, so the teacher table is moved there
  // too. With no teacher found the table stays where it was.
  if (!p.Professeurs.empty())
    if (TNetGenre* t = TAccesProfesseurs::Table(k.Base)) (void)t->AllerA(p.Professeurs.front());
  return p;
}

// The plural title depends on the selected elements, so two elements of one teacher still get it.
// Below two, the name comes from the first teacher of the list, or from the table's current one
// when the list is empty.
std::string TitreEditeurAHE(TNetBase* base, TypeListeEdition genre, const TProfesseursAHE& professeurs) {
  const bool a = genre == TypeListeEdition::AHEGenreA;
  if (professeurs.ModeProfesseur && professeurs.NombreSelectionnes >= 2)
    return TraduireOuCle(a ? "FicLstEditionDétailAHEAProfesseurs" : "FicLstEditionDétailAHEEProfesseurs");
  const std::uint32_t professeur = professeurs.Professeurs.empty() ? TAccesProfesseurs::NumeroCourant(base)
                                                                   : professeurs.Professeurs.front();
  return TraduireOuCle(a ? "FicLstEditionDétailAHEADe" : "FiclstEditionDétailAHEEDe") + " " +
         TAccesProfesseurs::GetNom(base, professeur);
}

TEditeurHeuresAHE::TEditeurHeuresAHE(TNetBase* base, TypeListeEdition genre, TProfesseursAHE professeurs,
                                     bool consultation)
    : Base(base), Genre(genre), Professeurs(std::move(professeurs)), Consultation(consultation) {
  // Sts has to be set before the next line, since AvecFiltre reads it, and before Remplir, which
  // reads it through FiltreActif.
  Sts = TEtablissement::GetOrigineConstruction(base) == OrigineSTSWEB;
  if (AvecFiltre()) ColonnesVues.push_back({TColonneAHE::STS, "STS", nullptr, 30, 0});
  ColonnesVues.push_back({TColonneAHE::Code, "0", "FicLstEditionCode", 41, 4});
  ColonnesVues.push_back({TColonneAHE::Libelle, "1", "FicLstEditionLibelleCourt", 90, 10});
  ColonnesVues.push_back({TColonneAHE::LibelleLong, "2", "FicLstEditionLibelleLong", 285, 40});
  ColonnesVues.push_back({TColonneAHE::Heures, "3", "FicLstEditionHeures", 55, 0});
  // Comes last because the rows depend on the genre, the teachers and the filter, all of which
  // must be in place.
  Remplir();
}

// ---- Filter

bool TEditeurHeuresAHE::FiltreActif() const {
  // Only where the switch is shown: a switch left on in a base from STSWEB never hides the
  // AHE of another base.
  TContexteApplication* c = ehaContexte(Base);
  // The order of the tests matters: the context is dereferenced only once it is known not to be
  // null.
  return AvecFiltre() && c != nullptr && FiltreAHESTS(*c).FiltreSTS();
}

// The creation row disappears when the filter goes on (see AvecCreation), so a creation under way
// is dropped before the rows are rebuilt. Nothing happens where the filter is not offered.
void TEditeurHeuresAHE::BasculerFiltre() {
  TContexteApplication* c = ehaContexte(Base);
  if (!AvecFiltre() || c == nullptr) return;
  IFiltreAHESTS& f = FiltreAHESTS(*c);
  f.DefinirFiltreSTS(!f.FiltreSTS());
  AbandonnerCreation();
  Remplir();
}

// ---- Columns and layout

std::int32_t TEditeurHeuresAHE::IndiceColonne(TColonneAHE c) const {
  // Positions shift with the STS column: Code is at 0 without it and at 1 with it. Callers must
  // ask here instead of using the enum value as an index.
  for (std::size_t i = 0; i < ColonnesVues.size(); ++i)
    if (ColonnesVues[i].Colonne == c) return static_cast<std::int32_t>(i);
  return -1;
}

std::int32_t TEditeurHeuresAHE::LignesVisibles() const {
  // The fixed rows count towards the height: 5 AHE with the creation row make 7 rows, before the
  // bounds are applied. The bounds are shared with TEditeurListeEdition, as is the height formula
  // below.
  return std::clamp(static_cast<std::int32_t>(NombreLignes()) + LignesFixes(), TEditeurListeEdition::LignesMin,
                    TEditeurListeEdition::LignesMax);
}

std::int32_t TEditeurHeuresAHE::HauteurListe() const {
  return LignesVisibles() * (TEditeurListeEdition::HauteurLigne + 1) + 17;
}

// ---- Rows

void TEditeurHeuresAHE::Remplir() {
  // Cleared before the table is tested, so a missing table leaves an empty list and not the
  // previous rows.
  Lignes.clear();
  TNetGenre* t = TAHE::Table(Base);
  if (t == nullptr) return;
  const bool filtre = FiltreActif();
  const std::vector<std::uint32_t> ordre = NumerosSelonIndex(t, 3);
  for (std::size_t i = 0; i < ordre.size(); ++i) {
    TypeAHE a;
    // Skips articles that cannot be read, those of the other genre and, with the filter on, those
    // whose DepuisGEP is 0.
    if (!TAHE::LireArticle(Base, ordre[i], a) || a.Genre != GenreAHE() || (filtre && a.DepuisGEP == 0)) continue;
    // The position is taken in the whole index, skipped articles included, so it can have gaps: if
    // the second of three articles is skipped, the other two get 1 and 3. The held flag is
    // computed once here and goes stale if hours change without a new Remplir.
    Lignes.push_back({ordre[i], Tenue(ordre[i]), static_cast<std::uint32_t>(i + 1)});
  }
  // The held AHE first, each part in the index's order.
  std::stable_sort(Lignes.begin(), Lignes.end(),
                   [](const TLigneAHE& x, const TLigneAHE& y) { return x.Tenue && !y.Tenue; });
}

// Gives 0 for the creation row and for a row past the end. Callers rely on that 0 to mean that no
// AHE is there.
std::uint32_t TEditeurHeuresAHE::AHEDeLigne(std::uint32_t ligne) const {
  return ligne >= 1 && ligne <= Lignes.size() ? Lignes[ligne - 1].AHE : 0;
}

// Also gives 0 for an AHE that exists but is hidden by the filter or belongs to the other genre.
std::uint32_t TEditeurHeuresAHE::LigneDeAHE(std::uint32_t ahe) const {
  for (std::size_t i = 0; i < Lignes.size(); ++i)
    if (Lignes[i].AHE == ahe) return static_cast<std::uint32_t>(i + 1);
  return 0;
}

// The AHE number is stored, not the row, so the selection still holds after Remplir reorders the
// list. The AHE table and the teacher relation are then both moved to the selection, as other code
// may work on their current article.
void TEditeurHeuresAHE::Selectionner(std::uint32_t ligne) {
  Selection = AHEDeLigne(ligne);
  if (Selection == 0) return;
  if (TNetGenre* t = TAHE::Table(Base)) (void)t->AllerA(Selection);
  (void)TRelationProfAHE::Chercher(Base, Selection, ProfesseurCourant());
}

// ---- Cells

std::vector<std::pair<bool, double>> TEditeurHeuresAHE::DureesProfesseurs(std::uint32_t ahe) const {
  // One entry per teacher, in the order of Professeurs, so the front entry belongs to the first
  // teacher. A teacher without the relation gets {false, 0.0} instead of being left out.
  std::vector<std::pair<bool, double>> durees;
  TNetGenre* t = TRelationProfAHE::Table(Base);
  // The search below moves the relation table, whose current number is then read back. The guard
  // is therefore declared before the loop.
  const TPositionGardee garde(t);
  for (const std::uint32_t p : Professeurs.Professeurs) {
    TypeRelationProfAHE r;
    if (TRelationProfAHE::Chercher(Base, ahe, p) && TRelationProfAHE::LireArticle(Base, NumeroCourantTable(t), r))
      durees.emplace_back(true, r.DureeAHE);
    else
      durees.emplace_back(false, 0.0);
  }
  return durees;
}

bool TEditeurHeuresAHE::Tenue(std::uint32_t ahe) const {
  // One holder among the teachers is enough. With an empty teacher list any_of gives false, so no
  // row is held.
  const auto durees = DureesProfesseurs(ahe);
  return std::any_of(durees.begin(), durees.end(), [](const auto& d) { return d.first; });
}

std::string TEditeurHeuresAHE::Texte(TColonneAHE colonne, std::uint32_t ligne) const {
  TypeAHE a;
  const std::uint32_t ahe = AHEDeLigne(ligne);
  // Covers the creation row, rows past the end and an AHE that can no longer be read: the cell is
  // then empty.
  if (ahe == 0 || !TAHE::LireArticle(Base, ahe, a)) return {};
  switch (colonne) {
    case TColonneAHE::STS: return {};
    case TColonneAHE::Code: return LireTexteCourt(&a.Code);
    case TColonneAHE::Libelle: return LireTexteCourt(&a.Libelle);
    case TColonneAHE::LibelleLong: return LireTexteCourt(&a.LibelleLong);
    case TColonneAHE::Heures: break;
  }
  const auto durees = DureesProfesseurs(ahe);
  // A teacher who does not hold the AHE counts as 0. With one teacher at 2 h (0.0833) and another
  // without it, the values differ and the cell shows "xx,xx"; with both at 2 h it shows that
  // duration. Without teachers it formats 0.
  const double premiere = durees.empty() ? 0.0 : durees.front().second;
  if (std::any_of(durees.begin(), durees.end(), [&](const auto& d) { return !ehaEgales(d.second, premiere); }))
    return "xx,xx";
  std::string texte;
  // Formatting needs the application context; without one the text stays empty.
  if (TContexteApplication* c = ehaContexte(Base)) TOutilDuree::FormaterDuree(*c, TDuree(premiere), texte);
  return texte;
}

bool TEditeurHeuresAHE::EstTenue(std::uint32_t ligne) const {
  // Reads the flag stored by Remplir, not the relation table.
  return ligne >= 1 && ligne <= Lignes.size() && Lignes[ligne - 1].Tenue;
}

bool TEditeurHeuresAHE::EstRouge(std::uint32_t ligne) const {
  const std::uint32_t ahe = AHEDeLigne(ligne);
  TNetGenre* t = TAHE::Table(Base);
  if (ahe == 0 || t == nullptr) return false;
  // The test below looks at the table's current article, so the table must be moved to this AHE
  // first; the guard is set before that move.
  const TPositionGardee garde(t);
  return t->AllerA(ahe) && TAHE::EstIndetermineeCourante(Base);
}

bool TEditeurHeuresAHE::DepuisGEP(std::uint32_t ligne) const {
  TypeAHE a;
  return TAHE::LireArticle(Base, AHEDeLigne(ligne), a) && a.DepuisGEP != 0;
}

std::uint32_t TEditeurHeuresAHE::ProfesseurCourant() const {
  return Professeurs.Professeurs.empty() ? TAccesProfesseurs::NumeroCourant(Base) : Professeurs.Professeurs.front();
}

TDuree TEditeurHeuresAHE::TotalGenre() const {
  // One teacher only, the first of the list or the current one, even when hours are given to
  // several.
  const std::uint32_t p = ProfesseurCourant();
  return TDuree(GenreAHE() == 1 ? TRelationProfAHE::DureeAcademie(Base, p)
                                : TRelationProfAHE::DureeEtablissement(Base, p));
}

// The current teacher's genre-0 hours, of the AHE from GEP or of the others.
TDuree TEditeurHeuresAHE::TotalGEP() const {
  // Adds up in days. Relations that cannot be read, or whose AHE cannot be read, add nothing.
  double total = 0;
  (void)TRelationProfAHE::ParcourirAHEDeProfesseur(Base, ProfesseurCourant(), [&](std::uint32_t relation) {
    TypeRelationProfAHE r;
    TypeAHE a;
    if (TRelationProfAHE::LireArticle(Base, relation, r) && TAHE::LireArticle(Base, r.AHE, a) && a.Genre == 0 &&
        a.DepuisGEP != 0)
      total += r.DureeAHE;
    return false;
  });
  return TDuree(total);
}

TDuree TEditeurHeuresAHE::TotalLocal() const {
  // Obtained by subtraction rather than a second walk: 10 h in the establishment with 6 h from GEP
  // leave 4 h. The two totals therefore add up to the establishment's duration.
  return TDuree(TRelationProfAHE::DureeEtablissement(Base, ProfesseurCourant()) - TotalGEP().Valeur());
}

// ---- Editing

void TEditeurHeuresAHE::AbandonnerCreation() {
  // May be called with no creation under way; it then resets a buffer that is already empty.
  Tampon = TypeAHE{};
  EnCreation = false;
}

// Returns true when the edit is refused, after telling the user why. An AHE that cannot be read
// gives false, so the caller goes on and meets the failure in its own steps.
bool TEditeurHeuresAHE::RefuserSiGEP(std::uint32_t ahe, const char* titre) {
  TypeAHE a;
  if (!TAHE::LireArticle(Base, ahe, a) || a.DepuisGEP == 0) return false;
  (void)AfficherMessageDonnees(ehaContexte(Base), ehaFormatee("FicLstEditionModificationImpossibleAHEDeGEP"),
                               GenreMessageInformation, BoutonsMessageOk, TraduireOuCle(titre));
  return true;
}

void TEditeurHeuresAHE::RefuserModification() {
  // The callback is optional, and calling an empty std::function would throw.
  if (Bip) Bip();
  (void)AfficherMessageDonnees(ehaContexte(Base), TraduireOuCle(GenreAHE() == 1
                                                                    ? "FicLstSelectionModificationImpossibleAHE_A"
                                                                    : "FicLstSelectionModificationImpossibleAHE_E"));
}

void TEditeurHeuresAHE::Signaler() {
  if (SignalerModification) SignalerModification();
}

// An edition returned before Ouverte is set means the cell does not open. The STS cell has no
// entry, and the hours go through DureeDepart and ValiderHeures.
TEditionListe TEditeurHeuresAHE::OuvrirEdition(TColonneAHE colonne, std::uint32_t ligne) {
  TEditionListe e;
  if (Consultation || colonne == TColonneAHE::STS || colonne == TColonneAHE::Heures) return e;
  if (ligne == 0) {
    if (!AvecCreation() || colonne == TColonneAHE::Code) return e;  // the code is given on the new row
    // The long label needs the buffer that the short label starts, so the cell stays shut until
    // EnCreation is set.
    if (colonne == TColonneAHE::LibelleLong && !EnCreation) return e;
    e.Ouverte = true;
    e.VideAnnule = true;
    e.Maximum = colonne == TColonneAHE::Libelle ? 10 : 40;
    // The entry is prefilled with the long label of the AHE table's current article, which is an
    // existing AHE and not the buffer.
    if (colonne == TColonneAHE::LibelleLong)
      if (TypeAHE a; TAHE::LireArticle(Base, NumeroCourantTable(TAHE::Table(Base)), a))
        e.Texte = LireTexteCourt(&a.LibelleLong);
    return e;
  }
  const std::uint32_t ahe = AHEDeLigne(ligne);
  if (ahe == 0) return e;
  if (RefuserSiGEP(ahe, colonne == TColonneAHE::Code ? "FicLstEditionCodeNonModifiable"
                                                      : "FicLstEditionLibelleNonModifiable"))
    return e;
  e.Ouverte = true;
  // On an existing row an empty entry cancels only for the code; an empty label is passed on as a
  // change. ValiderEdition applies the same rule, and the same lengths of 4, 10 and 40, so the two
  // must change together.
  e.VideAnnule = colonne == TColonneAHE::Code;
  e.Maximum = colonne == TColonneAHE::Code ? 4 : colonne == TColonneAHE::Libelle ? 10 : 40;
  e.Texte = Texte(colonne, ligne);
  return e;
}

TSuiteEditionListe TEditeurHeuresAHE::ValiderEdition(TColonneAHE colonne, std::uint32_t ligne, std::string texte,
                                                     bool annulee) {
  if (Consultation || colonne == TColonneAHE::STS || colonne == TColonneAHE::Heures) return TSuiteEditionListe::Fin;
  const std::uint32_t maximum = colonne == TColonneAHE::Code ? 4 : colonne == TColonneAHE::Libelle ? 10 : 40;
  // Cut to the column's length before the empty test. Labels are then put in capitals, while a
  // code keeps the case it was typed in.
  texte = platform::PremiersCaracteres(texte, maximum);
  if (colonne != TColonneAHE::Code) texte = platform::MajusculesAscii(texte);
  const bool vide = texte.empty() && (colonne == TColonneAHE::Code || ligne == 0);
  if (ligne == 0) {
    if (annulee || vide || !AvecCreation() || colonne == TColonneAHE::Code) {
      AbandonnerCreation();
      return TSuiteEditionListe::Fin;
    }
    if (colonne == TColonneAHE::Libelle) {
      // Starts from a clean buffer, otherwise the long label of an earlier attempt would be
      // carried into the new AHE.
      AbandonnerCreation();
      EcrireTexteCourt(&Tampon.Libelle, 10, texte);
      Tampon.Genre = GenreAHE();
      EnCreation = true;
    } else {
      // Leaves EnCreation as it is: ValiderHeures refuses row 0 unless the short label was
      // accepted first.
      EcrireTexteCourt(&Tampon.LibelleLong, 40, texte);
    }
    return TSuiteEditionListe::CelluleSuivante;
  }
  const std::uint32_t ahe = AHEDeLigne(ligne);
  if (annulee || vide || ahe == 0) return TSuiteEditionListe::Fin;
  TNetGenre* t = TAHE::Table(Base);
  // The three change orders below act on the table's current article, so nothing is changed if the
  // table cannot be moved to this AHE.
  if (t == nullptr || !t->AllerA(ahe)) return TSuiteEditionListe::Fin;
  TResultatParCode* resultat = nullptr;
  const bool fait = colonne == TColonneAHE::Code      ? TAHE::ModifierCodeCourante(Base, texte, &resultat)
                    : colonne == TColonneAHE::Libelle ? TAHE::ModifierLibelleCourante(Base, texte, &resultat)
                                                      : TAHE::ModifierLibelleLongCourante(Base, texte, &resultat);
  // Released before the outcome is tested, so both paths free it.
  Liberer(resultat);
  if (!fait) {
    RefuserModification();
    // Rebuilt after a refusal too, so the list shows what the base holds and not the rejected
    // text.
    Remplir();
    return TSuiteEditionListe::Refusee;
  }
  Signaler();
  Remplir();
  return TSuiteEditionListe::Fin;
}

TDuree TEditeurHeuresAHE::DureeDepart(std::uint32_t ligne) const {
  const std::uint32_t ahe = AHEDeLigne(ligne);
  if (ahe == 0) return TDuree(0);
  const auto durees = DureesProfesseurs(ahe);
  if (durees.empty()) return TDuree(0);
  // All concerned teachers alike: each holds it or not alike, and the durations agree.
  const bool pareil = std::all_of(durees.begin(), durees.end(), [&](const auto& d) {
    // In teacher mode the entry starts from the common duration or from 0: 2 h for both of two
    // teachers gives 2 h, while 2 h for one and none for the other gives 0. Outside that mode the
    // first teacher alone decides.
    return d.first == durees.front().first && ehaEgales(d.second, durees.front().second);
  });
  if ((Professeurs.ModeProfesseur && !pareil) || !durees.front().first) return TDuree(0);
  return TDuree(durees.front().second);
}

bool TEditeurHeuresAHE::AffecterDuree(std::uint32_t professeur, std::uint32_t ahe, double duree) {
  TResultatParCode* resultat = nullptr;
  bool fait = true;
  // A successful search leaves the relation current, and the two orders below act on it. A
  // duration of 0 removes the relation instead of storing a zero; any other duration replaces the
  // old one and is not added to it.
  if (TRelationProfAHE::Chercher(Base, ahe, professeur)) {
    fait = ehaEgales(duree, 0) ? TRelationProfAHE::SupprimerCourante(Base, &resultat)
                               : TRelationProfAHE::ModifierDureeCourante(Base, duree, &resultat);
  } else if (!ehaEgales(duree, 0)) {
    // Reached only when no relation exists. A zero duration then needs no write and counts as
    // done.
    fait = TRelationProfAHE::Creer(Base, professeur, ahe, duree, &resultat);
  }
  Liberer(resultat);
  return fait;
}

bool TEditeurHeuresAHE::ValiderHeures(std::uint32_t ligne, TDuree duree) {
  // Outside the entry's bounds nothing is given (the entry refuses such durations already).
  const double jours = duree.Valeur();
  // The bounds are -10 h and 99 h, about -0.4167 and 4.125 days, widened by ehaEcart so that
  // rounding does not reject the limits themselves. The condition is a negated conjunction, so a
  // NaN, which fails both comparisons, is refused as well.
  if (Consultation || !(jours >= DureeMinimum().Valeur() - ehaEcart && jours <= DureeMaximum().Valeur() + ehaEcart))
    return (AbandonnerCreation(), false);
  std::uint32_t ahe = AHEDeLigne(ligne);
  bool fait = false;
  // fait is captured by reference, so fin returns its value at the moment of the call.
  const auto fin = [&] {
    Signaler();
    AbandonnerCreation();
    return fait;
  };
  if (ligne == 0) {
    // The AHE is created here and not when the labels are entered, so leaving before the hours
    // writes nothing to the base.
    if (!AvecCreation() || !EnCreation) return (AbandonnerCreation(), false);
    TResultatParCode* resultat = nullptr;
    const bool cree = TAHE::CreerSurModele(Base, Tampon, &resultat);
    Liberer(resultat);
    if (!cree) {
      RefuserModification();
      AbandonnerCreation();
      return false;
    }
    // The new AHE's number is read from the table's current article right after the creation,
    // before Remplir reads other articles.
    ahe = NumeroCourantTable(TAHE::Table(Base));
    // The creation alone counts as success: if the question below is declined or the hours fail,
    // the new AHE stays and the result is still true.
    fait = true;
    Remplir();
  }
  if (ahe == 0) return (AbandonnerCreation(), false);
  if (Professeurs.ModeProfesseur && Professeurs.NombreSelectionnes >= 2 && AfficherConfirmations &&
      AfficherMessageDonnees(ehaContexte(Base), TraduireOuCle("FicLstEditionConfirmerModifAHEProf"), ehaGenreQuestion,
                             ehaBoutonsOuiNon) != ehaReponseOui)
    return fin();
  // Every concerned teacher's hours, all or none.
  const TPositionGardee garde(TAHE::Table(Base));
  // The first teacher whose hours fail makes the function return false and ends the loop, so the
  // later ones are not tried.
  if (EssayerDansTransaction(Base, [&] {
        for (const std::uint32_t p : Professeurs.Professeurs)
          if (!AffecterDuree(p, ahe, jours)) return false;
        return true;
      }))
    fait = true;
  else if (Bip)
    Bip();
  // Giving or removing hours changes which rows are held, and held rows come first, so the row
  // just edited may have moved.
  Remplir();
  return fin();
}

// ---- Deletion

bool TEditeurHeuresAHE::Supprimer(std::uint32_t ligne) {
  const std::uint32_t ahe = AHEDeLigne(ligne);
  if (Consultation || ahe == 0) return false;
  TContexteApplication* contexte = ehaContexte(Base);
  // Both protections are asked for in one call and come back as bits. The GEP one is tested first
  // because it has its own message; whatever is left means that the AHE is in use.
  const std::uint32_t p = TAHE::Protections(Base, ahe, ProtectionAHEDepuisGEP | ProtectionAHEUtilisee);
  if ((p & ProtectionAHEDepuisGEP) != 0) {
    (void)AfficherMessageDonnees(contexte, ehaFormatee("FicLstSelectionSuppressionImpossibleAHEDeGEP"),
                                 GenreMessageInformation, BoutonsMessageOk,
                                 TraduireOuCle("FicLstSelectionSuppressionImpossible"));
    return false;
  }
  if (p != 0) {
    (void)AfficherMessageDonnees(contexte, TraduireOuCle("FicLstSelectionSuppressionImpossibleAHE"));
    return false;
  }
  if (AfficherMessageDonnees(contexte, TraduireOuCle("FicLstSelectionSupprimerAHE"), ehaGenreQuestion,
                             ehaBoutonsOuiAnnuler) != ehaReponseOui)
    return false;
  TResultatParCode* resultat = nullptr;
  const bool fait = TAHE::Supprimer(Base, ahe, &resultat);
  Liberer(resultat);
  if (!fait) return false;
  Signaler();
  Remplir();
  // Selection holds an AHE number, so it needs clearing only when that very AHE was deleted, not
  // when rows move.
  if (Selection == ahe) Selection = 0;
  return true;
}

// ---- Type-ahead

std::uint32_t TEditeurHeuresAHE::Rechercher(const std::string& texte) const {
  // Labels are cut to the length of the typed text and then compared: for "ab" the first two
  // characters of each label count. The walk follows index 4 and not the displayed order, where
  // held AHE come first, so the match returned need not be the topmost one on screen.
  const std::size_t longueur = platform::NombreCaracteres(texte);
  for (const std::uint32_t ahe : NumerosSelonIndex(TAHE::Table(Base), 4)) {
    TypeAHE a;
    if (!TAHE::LireArticle(Base, ahe, a) || a.Genre != GenreAHE()) continue;
    const std::uint32_t ligne = LigneDeAHE(ahe);
    // An AHE hidden by the filter has no row and is passed over, even if its label matches.
    if (ligne != 0 &&
        platform::ComparerTexteLocale(platform::PremiersCaracteres(LireTexteCourt(&a.Libelle), longueur), texte) == 0)
      return ligne;
  }
  // This is 0 when the list is empty.
  return NombreLignes();
}

}  // namespace brevanor
