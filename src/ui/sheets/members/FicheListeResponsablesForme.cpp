/*
 * Runs the guardians' list: its columns, in-place cell edits, sort and selection, plus a title bar
 * with a class filter. The kind logic fills Contenu from Genre and sizes the grid to match;
 * painters, selection and edits then go from a grid row to a position in Contenu and on to a
 * guardian number. The sort criteria and the class filter live in state reached through
 * EtatTriResponsables() and FiltreClasseResponsables(), not in the form. Brancher joins the list's
 * events to that state, and Installer fills the class combo before the title bar is laid out.
 */
#include <QSignalBlocker>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/people/Responsables.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/resources/models/ModificationsListes.h"
#include "ui/resources/models/ColonnesListes.h"
#include "ui/sheets/members/FichesListesMembres.h"
#include "ui/sheets/members/models/ListesPersonnesForme.h"

namespace brevanor {

namespace {

constexpr int flrfHauteurCombo = 18;

QString flrfTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

}  // namespace

// ---- The kind logic

TLogiqueListeResponsables::TLogiqueListeResponsables(TNetBase* base)
    : Base(base), Genre(base, this), Contenu(Genre), Controle(new TBVSkinListe(this)) {
  // No creation option is set, so guardians are edited and deleted here but not added. The single
  // row is the fixed title row until Remplir sets the real count.
  Controle->SetZoKOptions(AvecMultiSelec | AvecSuppression | AvecModification);
  Controle->SetFixedCols(0);
  Controle->SetRowCount(1);
  Controle->SetFixedRows(1);
  Controle->SetAvecBoutonCle(true);
  Controle->SetAideBoutonCle(flrfTexte("FicListeResponsableHintPersonnaliserListe"));
  if (ContexteKit() != nullptr) InscrireConversionsListeResponsables();
}

TLogiqueListeResponsables::~TLogiqueListeResponsables() = default;

void TLogiqueListeResponsables::Placer(const TInfosDisposition&, TRect& rectangle) {
  Controle->setGeometry(VersQRect(rectangle));
}

// The painters get the address of Contenu, so it must stay in place while the columns are
// registered. The number of fixed rows is read once here: after changing it, register the columns
// again.
void TLogiqueListeResponsables::EnregistrerColonnes(std::span<const TColonneFicheListe>) {
  TPeintresColonnesResponsables peintres;
  peintres.Base = Base;
  peintres.Contenu = &Contenu;
  peintres.LignesFixes = Controle->FixedRows();
  peintres.Contexte = ContextePeintres;
  AjouterColonnesResponsables(
      *Controle, peintres, [this](TZoKCustomList* liste, int c, int r, bool& continuer, TypeToucheDeValidation& touche) {
        // Zero stands for a row without a guardian; the edit is then refused before anything is
        // stored in Edition.
        const std::uint32_t responsable = ResponsableDeLigne(r);
        if (liste == nullptr || responsable == 0) {
          continuer = false;
          return;
        }
        // ModifierCelluleResponsable receives this object and can call back EditerTexte and
        // ChoisirCivilite, which find the cell through Edition. It holds the address of the
        // caller's key variable, so it must not outlive this call.
        Edition = {liste, c, r, &touche};
        // The handler counts columns from 0 and the list's column names from 1: a click with c = 2
        // asks for the name of displayed column 3, which is then turned into a guardian column
        // number. Going through the name keeps this right when columns are moved or hidden.
        continuer = ModifierCelluleResponsable(*this, EtatTriResponsables(), Base, responsable,
                                               NumeroColonneResponsable(Controle->GetNomColonneAffichee(c + 1)));
        // Emptied so that EditerTexte answers false outside a cell edit instead of using a stale
        // cell or key pointer.
        Edition = {};
        Controle->Invalidate();
      });
}

// Works on a copy of the value: when there is no current edit, or the cell editor answers false,
// texte is left untouched.
bool TLogiqueListeResponsables::EditerTexte(std::int32_t, const std::string& valeur, std::uint32_t longueur,
                                            std::string& texte) {
  if (Edition.Liste == nullptr) return false;
  QString saisi = QString::fromStdString(valeur);
  if (!EditerCelluleTexte(Edition.Liste, 0, Edition.Colonne, Edition.Ligne, static_cast<int>(longueur), true, false,
                          ToucheRetourOuTabulation, *Edition.Touche, saisi))
    return false;
  texte = saisi.toStdString();
  return true;
}

// Takes its place on screen from Edition, so it belongs inside a cell edit started by the column
// handler.
bool TLogiqueListeResponsables::ChoisirCivilite(std::uint32_t& civilite) {
  return ChoisirCiviliteSousCellule(Base, Edition.Liste, Edition.Colonne, Edition.Ligne, civilite);
}

// The qualified name is needed: inside the class, the plain name would find this method and not
// the free function. With no composition, this list is the one thing to refresh.
void TLogiqueListeResponsables::ActualiserAffichages(int a, int b, int c, int d) {
  if (Composition() != nullptr) brevanor::ActualiserAffichages(a != 0, b != 0, static_cast<std::uint8_t>(c),
                                                                static_cast<std::uint8_t>(d));
  else Actualiser(1);
}

// The grid holds no guardian data itself, so its row count must follow Contenu: 1 fixed row and 30
// guardians give 31 rows.
void TLogiqueListeResponsables::Remplir() {
  const TEtatTriResponsables& t = EtatTriResponsables();
  RemplirListeResponsables(Contenu, t.ColonneTri1, t.ColonneTri2, SourceExtraits);
  Controle->SetRowCount(Controle->FixedRows() + static_cast<int>(Contenu.NombreLignes()));
}

// Criterion 0 means no column and keeps the current sort. The second criterion is left as it was,
// so it still settles ties.
void TLogiqueListeResponsables::ChangerCritereTri(std::uint8_t critere) {
  if (critere == 0) return;
  EtatTriResponsables().ColonneTri1 = critere;
  TrierListe();
}

// Reorders the rows already in Contenu without reading the guardians again; the count does not
// change, so a repaint is enough.
void TLogiqueListeResponsables::TrierListe() {
  const TEtatTriResponsables& t = EtatTriResponsables();
  TrierContenuResponsables(Contenu, t.ColonneTri1, t.ColonneTri2);
  Controle->Invalidate();
}

std::uint32_t TLogiqueListeResponsables::ResponsableDeLigne(int ligne) const {
  return Contenu.RessourceALaPosition(PositionDeLigneGrille(*Controle->ListeInterne(), ligne));
}

// The grid numbers its selected rows from 1. Contenu turns the positions into guardian numbers,
// and is told whether multiple selection is on.
void TLogiqueListeResponsables::LireSelection(TypeTableauIndices& elements) {
  std::vector<std::uint32_t> positions;
  for (int i = 1; i <= Controle->NombreLignesSelectionnees(); ++i)
    positions.push_back(PositionSelectionnee(*Controle->ListeInterne(), i));
  elements.Liberer();
  Contenu.LireSelection(positions, (Controle->ZoKOptions() & AvecMultiSelec) != 0, elements);
}

// The old selection is cleared first, so the result is exactly the positions Contenu finds for
// these guardians and not an addition to the previous rows.
void TLogiqueListeResponsables::AppliquerSelection(const TypeTableauIndices& elements) {
  Controle->ViderSelection();
  const std::span<const std::uint32_t> n(elements.Elements(), elements.Nombre());
  for (const std::uint32_t position : Contenu.PositionsDeRessources(n))
    SelectionnerPosition(*Controle->ListeInterne(), position);
  Controle->Invalidate();
}

// The displayed resource goes out first and the row's own resource second. The four outputs are
// written even when the result is false, so test the result before using them.
bool TLogiqueListeResponsables::RessourceDElement(std::uint32_t element, std::uint32_t& numero, std::uint8_t& genre,
                                                  std::uint32_t& secondNumero, std::uint8_t& secondGenre) {
  TRessourceLigneResponsable r;
  const bool listee = RessourceDeLigneResponsable(Contenu, element, r);
  numero = r.RessourceAffichee;
  genre = r.GenreAffiche;
  secondNumero = r.Ressource;
  secondGenre = r.Genre;
  return listee;
}

void TLogiqueListeResponsables::Actualiser(std::uint8_t) {
  Remplir();
  Controle->Invalidate();
}

// Gives the listed guardians in their current sorted order, after the base class has handled the
// array.
int TLogiqueListeResponsables::ElementsAffiches(TypeTableauIndices& elements) {
  TCustomFicheListe::ElementsAffiches(elements);
  for (const std::uint32_t r : Contenu.RessourcesTriees()) elements.AjouterALaFin(r);
  return static_cast<int>(elements.Nombre());
}

// Reads from Genre and not from Contenu, so the answer does not depend on the rows now loaded in
// the list.
int TLogiqueListeResponsables::TousLesElements(TypeTableauIndices& elements) {
  TCustomFicheListe::TousLesElements(elements);
  for (const std::uint32_t r : TousLesResponsablesListe(Genre)) elements.AjouterALaFin(r);
  return static_cast<int>(elements.Nombre());
}

// Returns a copy of the shared selection, which callers may keep while the selection changes;
// without a kit context it is empty.
std::vector<std::uint32_t> TLogiqueListeResponsables::SelectionListe() {
  if (ContexteKit() == nullptr) return {};
  const TypeTableauIndices& s = SelectionsParGenre()[GenreSelectionResponsables].Selection;
  return {s.Elements(), s.Elements() + s.Nombre()};
}

void TLogiqueListeResponsables::SelectionnerResponsables(const std::vector<std::uint32_t>& responsables) {
  TypeTableauIndices s;
  s.Initialiser();
  for (const std::uint32_t r : responsables) s.AjouterALaFin(r);
  AppliquerSelection(s);
}

// Stores the same empty class number that ComboClasseChange recognises as the choice of every
// guardian.
void TLogiqueListeResponsables::ViderFiltreClasse() { FiltreClasseResponsables() = {true, TAccesClasses::NumeroVide(Base)}; }

// ---- The form

void TFicheListeResponsablesForme::Brancher() {
  Controle->ListeInterne()->SetDefaultRowHeight(19);
  LabelClasse = new TBVLabel(Forme.PanneauTitre);
  LabelClasse->SetCaption(flrfTexte("WinConstClasses"));
  // On the title's own background, in its caption's colour.
  LabelClasse->SetTransparent(true);
  LabelClasse->SetCouleurPolice(0xFFFFFF);
  ComboClasse = new TBVbsSkinComboBox(Forme.PanneauTitre);
  QObject::connect(ComboClasse, qOverload<int>(&QComboBox::activated), this, [this](int index) { ComboClasseChange(index); });
  // The form starts on the criterion kept in the shared state, so a reopened list keeps its sort.
  Forme.CritereTri = EtatTriResponsables().ColonneTri1;
  // The second level on the second criterion's column, without fallback.
  Forme.ApresCatalogue = [this] {
    const std::uint8_t c2 = EtatTriResponsables().ColonneTri2;
    // Zero means no second criterion, and the bound protects the table access. A criterion whose
    // column is hidden sets no second level.
    if (c2 > 0 && c2 < ColonnesResponsables.size() && Controle->ColonneVisible(ColonnesResponsables[c2]))
      Controle->SetColonneTri(2, ColonnesResponsables[c2]);
  };
  Forme.SupprimerSelection = [this] { SupprimerSelectionResponsables(*this, Base); };
  // The list's sort levels are copied to the shared state before TrierListe, which reads its
  // criteria from there.
  Controle->SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    TEtatTriResponsables& t = EtatTriResponsables();
    const auto critere = [](const std::string& id) {
      // An unknown column becomes 0, no criterion. Without the test, a result of -1 would turn
      // into 255 once cast to eight bits and pass for a column number.
      const std::int32_t n = NumeroColonneResponsable(id);
      return static_cast<std::uint8_t>(n > 0 ? n : 0);
    };
    t.ColonneTri1 = critere(Controle->GetColonneTri(1));
    t.ColonneTri2 = critere(Controle->GetColonneTri(2));
    Forme.CritereTri = t.ColonneTri1;
    TrierListe();
  };
  // The handler already in place is captured before being replaced, and runs first; assigning a
  // new one without it would silently drop its work.
  Controle->SurSelection = [this, suite = Controle->SurSelection](QWidget* emetteur) {
    if (suite) suite(emetteur);
    TraiterSelection();
  };
  Controle->SurTerminerEdition = [this](QWidget*) { ValiderEditionListeResponsables(*this, EtatTriResponsables()); };
}

void TFicheListeResponsablesForme::RemplirComboClasses() {
  // Keeps the combo silent while it is cleared, refilled and positioned, none of which is a choice
  // by the user.
  const QSignalBlocker bloque(ComboClasse);
  ComboClasse->clear();
  // Each item carries its class number as data, so the handler never has to deduce a class from an
  // index. The index chosen below relies on the combo and the items having the same order.
  for (const TItemClasseResponsables& item : ItemsClassesResponsables(Base))
    ComboClasse->addItem(QString::fromStdString(item.Texte), QVariant::fromValue(item.Classe));
  std::vector<TItemClasseResponsables> items = ItemsClassesResponsables(Base);
  ComboClasse->setCurrentIndex(ItemClasseResponsables(items, ClasseFiltreResponsables(Base)));
}

void TFicheListeResponsablesForme::ComboClasseChange(int index) {
  // A negative index means no item, so the filter stays as it is.
  if (index < 0) return;
  const std::uint32_t classe = ComboClasse->itemData(index).toUInt();
  FiltreClasseResponsables() = {true, classe};
  if (classe == TAccesClasses::NumeroVide(Base)) {
    // Every guardian, every display refreshed with its list.
    (void)ExtraireResponsables(Genre, 0);
    ActualiserAffichages(1, 1, 1, 0);
    return;
  }
  // For a real class, the guardians are extracted from its pupils and this list alone is
  // refreshed.
  ExtraireResponsablesDesEleves(Genre, classe);
  Actualiser(1);
}

void TFicheListeResponsablesForme::TraiterSelection() {
  Forme.NotifierSelection(true);
  Disposer();
}

// The base installation comes first, then the combo is filled from the current filter, and the
// title bar is laid out last.
void TFicheListeResponsablesForme::Installer(QWidget* hote, std::uint16_t options) {
  TFicheListe::Installer(hote, options);
  RemplirComboClasses();
  Disposer();
}

// The form's own layout runs first because the label and combo are placed from the title panel's
// resulting size. The caption is measured since its width changes with language and font. In a
// title 24 high, the label and combo heights passed are 20 and 18.
void TFicheListeResponsablesForme::Disposer() {
  Forme.Disposer();
  const QRect titre = Forme.PanneauTitre->geometry();
  const int largeurLibelle = QFontMetrics(LabelClasse->font()).horizontalAdvance(LabelClasse->Caption()) + 2;
  const TDispositionTitreResponsables d =
      DisposerTitreResponsables(titre.width(), titre.height(), Forme.PanneauTitre->LargeurTitre() - 4, largeurLibelle,
                                titre.height() - 4, flrfHauteurCombo);
  LabelClasse->setGeometry(VersQRect(d.Libelle));
  ComboClasse->setGeometry(VersQRect(d.Combo));
}

// The base refresh can redo the form's layout, so the label and combo are placed again after it.
void TFicheListeResponsablesForme::Actualiser(std::uint8_t option) {
  TFicheListe::Actualiser(option);
  Disposer();
}

// The rows are dropped before the base detaches, so a detached list keeps no old guardians.
void TFicheListeResponsablesForme::Detacher() {
  Contenu.Vider();
  TFicheListe::Detacher();
}

}  // namespace brevanor
