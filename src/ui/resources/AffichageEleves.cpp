/*
 * Shows the students of the chosen classes, parts or groups in a sortable list, and lets a dragged
 * student be added to a part or taken out of a class or part. A refresh gathers the resources,
 * either from a supplier or from the selection of the current genre, then fills the rows, sorts
 * them and lays out the panels. Sort column, option ranks and current student live in one state
 * shared by all instances, so they outlast a form. Entering installs the form's list adapter in
 * the shared selections, and leaving puts the default one back. Drops go through a replaceable
 * action object, and a successful one triggers a new refresh.
 */
#include "ui/resources/AffichageEleves.h"

#include <QActionGroup>
#include <QCursor>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "kernel/Traduire.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/CatalogueColonnes.h"
#include "ui/kit/windows/MenusSurgissants.h"
#include "ui/resources/ActionsEleves.h"
#include "ui/resources/PeintresColonnes.h"
#include "ui/resources/PeintresListes.h"
#include "ui/resources/models/ActionsEleves.h"
#include "ui/resources/models/ListeElevesRessources.h"

namespace brevanor {

namespace {

QString aeTraduction(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// Vertical gap in pixels between the title panel and the list; Disposer adds it below the title's
// bottom edge.
constexpr int aeEcartTitreListe = 6;
constexpr std::uint8_t aeEntreeSelectionsEleves = 4;  // the students' entry of the displays' selections

// The student display as the list of the student genre.
class TaeListeGenreEleves : public TAffichageListeParDefaut {
 public:
  explicit TaeListeGenreEleves(TFicheAffEleves& f) : Fiche(f) {}
  TBVSkinListe* Liste() override { return Fiche.ListeEleve; }
  // Frees the array first, so a reused one holds just the present selection, which is at most one
  // student because ElevesSelectionnes returns no more.
  void LireSelection(TypeTableauIndices& selection) override {
    selection.Liberer();
    for (std::uint32_t e : Fiche.ElevesSelectionnes()) selection.Ajouter(e);
  }
  void Actualiser(std::uint8_t option) override { Fiche.Actualiser(option); }
  // Reads the rows already loaded, in their sorted order, without refreshing them; the result
  // therefore reflects the last fill.
  int ElementsAffiches(TypeTableauIndices& elements) override {
    elements.Liberer();
    const auto eleves = Fiche.RemplirListeEleves();
    for (std::uint32_t e : eleves) elements.Ajouter(e);
    return static_cast<int>(eleves.size());
  }
  // The list knows no wider set than its loaded rows, so "all" and "displayed" give the same
  // elements.
  int TousLesElements(TypeTableauIndices& elements) override { return ElementsAffiches(elements); }
  int ElementsSelectionnes(TypeTableauIndices& elements) override {
    LireSelection(elements);
    return static_cast<int>(elements.Nombre());
  }

 private:
  // Not owned: the adapter is usable as long as the form lives, which is why the form takes it out
  // of the shared selections on leaving.
  TFicheAffEleves& Fiche;
};

}  // namespace

// The base class writes the link straight to the database. The call takes the part before the
// student, the reverse of this method's parameters.
bool IActionsElevesDeposes::AjouterAPartie(TNetBase* base, std::uint32_t eleve, std::uint32_t partie) {
  return CreerRelationRessourceEleve(base, partie, eleve, GenreAffPartie);
}
bool IActionsElevesDeposes::RetirerDeClasse(TNetBase* base, std::uint32_t eleve) {
  return SupprimerClasseDEleve(base, eleve, false, false);
}
// Looks up the number of the link between part and student first; 0 means there is no such link,
// and the method then returns false without attempting a deletion.
bool IActionsElevesDeposes::RetirerDePartie(TNetBase* base, std::uint32_t eleve, std::uint32_t partie) {
  const std::uint32_t lien = TRelationRessourceEleve::Numero(base, GenreAffPartie, partie, eleve);
  return lien != 0 && SupprimerRelationRessourceEleve(base, lien, false, true, false);
}

// Actions is built from the other two objects, so they have to exist before it. Members are
// initialised in the order the class declares them, not in the order of this list.
TActionsElevesDeposesProgramme::TActionsElevesDeposesProgramme(TNetBase* base)
    : Contenu(std::make_unique<TContenuListeElevesRessources>(base)),
      Dialogues(std::make_unique<TDialoguesActionsElevesKit>(base)),
      Actions(std::make_unique<TActionsEleves>(*Contenu, *Dialogues)) {}

// Defined here because unique_ptr needs the complete types to delete its objects, and their
// headers are included above.
TActionsElevesDeposesProgramme::~TActionsElevesDeposesProgramme() = default;

// The database argument is ignored in these three overrides: the action objects work on the one
// given to the constructor.
bool TActionsElevesDeposesProgramme::AjouterAPartie(TNetBase*, std::uint32_t eleve, std::uint32_t partie) {
  return Actions->AjouterEleveALaPartie(eleve, partie);
}
bool TActionsElevesDeposesProgramme::RetirerDeClasse(TNetBase*, std::uint32_t eleve) {
  return Actions->EnleverEleveDeSaClasse(eleve);
}
bool TActionsElevesDeposesProgramme::RetirerDePartie(TNetBase*, std::uint32_t eleve, std::uint32_t partie) {
  return Actions->EnleverEleveDeLaPartie(eleve, partie);
}

// Builds a form whose drops go through the program's own actions. ActionsPropres owns the object
// while Actions merely points to it, so replacing ActionsPropres means updating Actions too. The
// form is created without an explicit parent and handed over as a raw pointer.
TFicheAffEleves* CreerAffichageElevesProgramme(TNetBase* base) {
  auto* fiche = new TFicheAffEleves(base);
  fiche->ActionsPropres = std::make_unique<TActionsElevesDeposesProgramme>(base);
  fiche->Actions = fiche->ActionsPropres.get();
  return fiche;
}

// A function-local static, created on the first call and shared by the whole process: changing the
// sort or a rank in one form changes what another one reads at its next sort or paint.
TEtatAffichageEleves& EtatAffichageEleves() {
  static TEtatAffichageEleves etat;
  return etat;
}

std::uint8_t RangOptionColonneEleves(std::int32_t colonne) { return EtatAffichageEleves().Rangs.RangOptionColonne(colonne); }

// Creates the widgets, then the callbacks, then the columns and their widths. The order matters,
// since ConfigurerColonnes and AppliquerLargeurs work on ListeEleve. The panels stay hidden until
// AfficherRessources shows them.
TFicheAffEleves::TFicheAffEleves(TNetBase* base, IServicesListeEleves* services, QWidget* parent)
    : TFormAffichageZOK(parent), Base(base), Lignes(std::make_unique<TContenuListeEleves>(base, services)) {
  PanelEleves = new TBVSkinPanel(this);
  PanelTitreEleve = new TBVSkinPanelTitre(PanelEleves);
  {
    QFont f = PoliceKit(QStringLiteral("Arial"), 8);
    f.setBold(true);
    PanelTitreEleve->setFont(f);
  }
  PanelListeEleve = new TBVSkinPanel(PanelEleves);
  ListeEleve = new TBVSkinListe(PanelListeEleve);
  ListeEleve->setFont(PoliceKit(QStringLiteral("Arial"), 8));
  ListeEleve->ListeInterne()->SetDefaultRowHeight(19);
  ListeEleve->SetNombreTris(1);
  ListeEleve->OnMouseDown = [this](QWidget*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    ClicTitreColonne(b, x, y);
  };
  ListeEleve->ListeInterne()->LibelleCreationCourt = aeTraduction("FicAffElevesCreationCourt");
  ListeEleve->ListeInterne()->LibelleCreationLong = aeTraduction("FicAffElevesCreationLong");
  // An empty selection leaves the current student alone. Refreshing and sorting clear the
  // selection, and TrierEleves relies on the remembered student to select the same person again.
  ListeEleve->SurSelection = [this](QWidget*) {
    const auto eleves = ElevesSelectionnes();
    if (!eleves.empty()) EtatAffichageEleves().EleveCourant = eleves.front();
  };
  // Translates the column name reported by the list into its code. The comparison with the shared
  // state stops a loop: SetColonneTri stores the code before touching the list, so a notification
  // coming back finds nothing to change.
  ListeEleve->SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    const std::string nom = ListeEleve->GetColonneTri(1);
    for (const TColonneAffichageEleves& c : ColonnesAffichageEleves)
      if (nom == c.Identifiant && c.Code != EtatAffichageEleves().ColonneTri) SetColonneTri(c.Code);
  };
  ListeEleve->SurAccederInfoFantome = [this](QWidget*, int, int) {
    const std::uint32_t e = EtatAffichageEleves().EleveCourant;
    TLigneColonnesEleves l = Lignes->Genre.LigneColonnes(e);
    return e != 0 ? QString::fromStdString(TexteCelluleColonneEleve(l, ColEleveNom)) : QString();
  };
  // Colours the drag ghost by the same acceptance test as DeposerEleve, so what the user sees
  // while dragging agrees with the drop. Without a PartieSousLaSouris callback the part is 0, and
  // without DepotSurPartiesAutorise drops count as allowed.
  ListeEleve->SurAccederCouleursFantome = [this](QWidget*, TColor& premiere, TColor& seconde) {
    const QPoint global = QCursor::pos();
    const bool dedans = ListeEleve->rect().contains(ListeEleve->mapFromGlobal(global));
    const std::uint32_t partie = PartieSousLaSouris ? PartieSousLaSouris(global) : 0;
    const bool accepte = PartieAccepteEleve(Base, partie, EtatAffichageEleves().EleveCourant, GenreAffiche,
                                            GenreAffichageCourant(), DepotSurPartiesAutorise ? DepotSurPartiesAutorise() : true);
    premiere = CouleurFantomeEleve(true, dedans, accepte, ListeEleve->ListeInterne()->CouleurSelection());
    seconde = CouleurFantomeFond;
  };
  // The list's deletion event serves as the end of a drag: the part under the cursor, or 0 if
  // there is none, decides between adding and removing.
  ListeEleve->SurSuppression = [this](QWidget*) {
    const std::uint32_t partie = PartieSousLaSouris ? PartieSousLaSouris(QCursor::pos()) : 0;
    DeposerEleve(EtatAffichageEleves().EleveCourant, partie, GenreAffichageCourant(),
                 DepotSurPartiesAutorise ? DepotSurPartiesAutorise() : true);
  };
  // The list passes a column index from 0 while displayed names are numbered from 1, hence the +
  // 1. Going through the name gives the right text whatever the position of the column on screen.
  ListeEleve->OnZoKHint = [this](QWidget*, int colonne, int ligne) {
    const std::uint32_t e = EleveDeLigne(ligne);
    if (e == 0) return QString();
    const std::string nom = ListeEleve->GetNomColonneAffichee(colonne + 1);
    TLigneColonnesEleves l = Lignes->Genre.LigneColonnes(e);
    for (const TColonneAffichageEleves& c : ColonnesAffichageEleves)
      if (nom == c.Identifiant) return QString::fromStdString(TexteCelluleColonneEleve(l, c.Code));
    return QString();
  };
  ListeDuGenre = std::make_shared<TaeListeGenreEleves>(*this);
  ConfigurerColonnes();
  AppliquerLargeurs();
  PanelEleves->hide();
}

// Leaving is needed while active, otherwise the shared selections would keep an adapter whose
// reference points to a destroyed form.
TFicheAffEleves::~TFicheAffEleves() {
  if (EtatAffichageEleves().Actif) Sortir();
}

// ConfigurerColonnes deletes and recreates the columns with their catalogue widths, so the widths
// for the current size have to be applied again afterwards.
void TFicheAffEleves::SetAvecSuppression(bool v) {
  Suppression = v;
  ConfigurerColonnes();
  AppliquerLargeurs();
}

void TFicheAffEleves::SetAvecCreation(bool v) {
  Creation = v;
  ConfigurerColonnes();
  AppliquerLargeurs();
}

// Rebuilds the list's options, fixed rows and columns from the Suppression and Creation flags.
// With creation the list has two fixed rows, titles then creation row, and the first student is on
// row 2 instead of row 1.
void TFicheAffEleves::ConfigurerColonnes() {
  TZoKOptions o = ListeEleve->ZoKOptions() & ~(::brevanor::AvecSuppression | ::brevanor::AvecCreation);
  if (Suppression) o |= ::brevanor::AvecSuppression;
  if (Creation) o |= ::brevanor::AvecCreation;
  ListeEleve->SetZoKOptions(o);
  ListeEleve->SetFixedRows(Creation ? 2 : 1);
  ListeEleve->SupprimerColonnes();
  for (const TColonneAffichageEleves& c : ColonnesAffichageEleves) {
    // The painters capture this code by value, so they keep identifying their column after the
    // loop has ended and wherever the column is displayed.
    const std::uint8_t code = c.Code;
    ListeEleve->AjouterColonne(
        c.Identifiant, c.Largeur, TraduireOuCle(c.CleBulle), {},
        [this, code](TZoKCustomList* l, int col, int r, TListZoKDrawState e, TRect& rect) { PeindreCellule(l, col, r, e, rect, code); },
        {}, [this, code](TZoKCustomList* l, int col, int r, TListZoKDrawState e, TRect& rect) { PeindreTitre(l, col, r, e, rect, code); });
  }
  // The first column is the fallback when the shared sort code matches no column.
  const char* tri = ColonnesAffichageEleves[0].Identifiant;
  for (const TColonneAffichageEleves& c : ColonnesAffichageEleves)
    if (c.Code == EtatAffichageEleves().ColonneTri) tri = c.Identifiant;
  ListeEleve->SetColonneTri(1, tri);
}

// A size-dependent width of 0 or less means none is given for that column, which then keeps the
// width it has.
void TFicheAffEleves::AppliquerLargeurs() {
  for (const TColonneAffichageEleves& c : ColonnesAffichageEleves) {
    const int l = LargeurColonneEleveParTaille(c.Code, Taille);
    if (l > 0) ListeEleve->SetLargeurColonneNommee(c.Identifiant, l);
  }
}

// The sort column is checked before the refresh because filling and sorting both read it; a code
// that is not a sort column is replaced by the name column.
void TFicheAffEleves::Entrer() {
  TEtatAffichageEleves& etat = EtatAffichageEleves();
  etat.Actif = true;
  SelectionsParGenre()[aeEntreeSelectionsEleves].ListeCourante = ListeDuGenre;
  if (!ColonneTriAffichageEleves(etat.ColonneTri)) SetColonneTri(ColEleveNom);
  Actualiser(1);
}

// Undoes Entrer and empties the rows, but leaves sort column, ranks and current student in the
// shared state for the next entry.
void TFicheAffEleves::Sortir() {
  TypeInfosListe& entree = SelectionsParGenre()[aeEntreeSelectionsEleves];
  entree.ListeCourante = entree.ListeParDefaut;
  Fournisseur = nullptr;
  Lignes->Contenu.Vider();
  EtatAffichageEleves().Actif = false;
}

// The supplier has priority; failing that, the answer is the last displayed resource, with a part
// replaced by its class. Returns false when that resource is 0, though both output values have
// been written.
bool TFicheAffEleves::RessourceDesignee(std::uint32_t& ressource, std::uint8_t& genre) {
  if (Fournisseur != nullptr && Fournisseur->RessourceDesignee(ressource, genre)) return true;
  ressource = Ressource;
  genre = GenreRessource;
  return ressource != 0;
}

// Collects (genre, resource) pairs. A supplier that designates a resource replaces the selection
// entirely; otherwise the selected elements of the current genre are converted one by one. An
// empty result is passed on too, since it makes AfficherRessources show its prompt.
void TFicheAffEleves::Actualiser(std::uint8_t) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ressources;
  std::uint32_t r = 0;
  std::uint8_t g = 0;
  if (Fournisseur != nullptr && Fournisseur->RessourceDesignee(r, g)) {
    ressources.emplace_back(g, r);
  } else {
    const std::uint8_t genre = GenreAffichageCourant();
    // The genre indexes the shared selections, so a value outside the range must not reach the
    // access below.
    if (genre < NombreGenresAffichage) {
      TypeInfosListe& entree = SelectionsParGenre()[genre];
      // Selection elements are numbered from 1. Those for which RessourceDElement finds no
      // resource are skipped, so the list can be shorter than the selection.
      for (std::uint32_t i = 1; i <= entree.Selection.Nombre(); ++i) {
        std::uint32_t affichee = 0, ressource = 0;
        std::uint8_t genreAffiche = 0, genreRessource = 0;
        if (entree.RessourceDElement &&
            entree.RessourceDElement(entree.Selection.Element(i), affichee, genreAffiche, ressource, genreRessource))
          ressources.emplace_back(genreRessource, ressource);
      }
    }
  }
  AfficherRessources(ressources);
}

void TFicheAffEleves::AfficherRessources(const std::vector<std::pair<std::uint8_t, std::uint32_t>>& ressources) {
  ListeEleve->ViderSelection();
  Ressources = ressources;
  PanelEleves->show();
  // With nothing to show, the list gives way to a title asking for a selection, worded for classes
  // and parts or for groups, and the displayed resource is reset to 0.
  if (ressources.empty()) {
    PanelListeEleve->hide();
    const bool classes = GenreAffichageCourant() == GenreAffClasse || GenreAffichageCourant() == GenreAffPartie;
    PanelTitreEleve->SetCaption(QStringLiteral(" ") + aeTraduction(classes ? "FicAffPartiesSelectionnezUneClasseOuPartie"
                                                                          : "FicAffPartiesSelectionnezUnGroupe"));
    RessourceAffichee = Ressource = 0;
    Disposer();
    return;
  }
  // The first pair sets the genre and resource remembered for the whole display, even when several
  // are shown.
  const auto [genre, ressource] = ressources.front();
  RessourceAffichee = ressource;
  GenreAffiche = genre;
  // RessourceAffichee keeps the part itself, which DeposerEleve needs for a removal, while
  // Ressource holds the class the part belongs to. For a class or group the two are equal.
  Ressource = genre == GenreAffPartie ? TAccesPartiesDeClasse::GetClasse(Base, ressource) : ressource;
  GenreRessource = genre == GenreAffPartie ? GenreAffClasse : genre;
  // Read-only: the creation row takes the list's background and deletion goes.
  const bool lectureSeule = Lignes->Genre.LigneColonnes(0).Servir().LectureSeule();
  TZoKOptions o = ListeEleve->ZoKOptions();
  // Suppression itself is not altered, so the deletion option comes back at the next display that
  // is not read-only.
  o = lectureSeule || !Suppression ? (o & ~::brevanor::AvecSuppression) : (o | ::brevanor::AvecSuppression);
  ListeEleve->SetZoKOptions(o);
  ListeEleve->ListeInterne()->SetCreateColor(lectureSeule ? TBVSkinListe::CouleurFondSkinListe(ListeEleve->ListeInterne())
                                                          : ListeEleve->ListeInterne()->Color());
  PanelListeEleve->show();
  QString titre;
  // One resource, or a supplier's, is titled by its own name; several are summed up by their
  // numbers of classes, parts and groups.
  if (ressources.size() == 1 || Fournisseur != nullptr) {
    titre = QString::fromStdString(TitreRessourceEleves(Base, genre, ressource));
  } else {
    const TComptesRessourcesEleves n = CompterRessourcesEleves(ressources);
    TitreSelection(GenreAffichageCourant(), genre, static_cast<int>(ressources.size()), static_cast<int>(n.Classes),
                   static_cast<int>(n.Parties), static_cast<int>(n.Groupes), titre);
  }
  // The rows read their option columns through these ranks, so the copy has to be current before
  // the fill.
  Lignes->Genre.Rangs = EtatAffichageEleves().Rangs;
  ::brevanor::RemplirListeEleves(*Lignes, ressources, EtatAffichageEleves().ColonneTri);
  // Fixed rows count in the total: 30 students with a creation row give 32 rows. This precedes
  // TrierEleves, which may select one of those rows.
  ListeEleve->SetRowCount(ListeEleve->FixedRows() + static_cast<int>(Lignes->Contenu.NombreLignes()));
  PanelTitreEleve->SetCaption(titre);
  TrierEleves();
  Disposer();
}

QString TFicheAffEleves::TitreCourant() const { return PanelTitreEleve->Caption(); }

// Limits the size level to 1 to 7 and the font to at least 1 point, since Qt rejects sizes of 0 or
// less. Just the width is filled in; the height stays as the caller set it.
void TFicheAffEleves::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  Taille = std::clamp<int>(disposition.NiveauLargeur, 1, 7);
  AppliquerLargeurs();
  QFont f = ListeEleve->font();
  f.setPointSize(std::max(1, disposition.TaillePolice));
  ListeEleve->setFont(f);
  taille.setWidth(ListeEleve->LargeurNecessaire());
}

std::vector<std::uint32_t> TFicheAffEleves::RemplirListeEleves() const { return Lignes->Contenu.RessourcesTriees(); }

// Converts a grid row into a content position counted from 1. With two fixed rows, row 2 gives 2 -
// 2 + 1 = 1, the first student, and row 1 gives 0, so the title and creation rows return 0,
// meaning no student.
std::uint32_t TFicheAffEleves::EleveDeLigne(int ligne) const {
  const int p = ligne - ListeEleve->FixedRows() + 1;
  return p >= 1 ? Lignes->Contenu.RessourceALaPosition(static_cast<std::uint32_t>(p)) : 0;
}

std::vector<std::uint32_t> TFicheAffEleves::ElevesSelectionnes() const {
  if (ListeEleve->NombreLignesSelectionnees() == 0) return {};
  // The selected line is a position from 1, turned into a grid row for EleveDeLigne: position 3
  // with two fixed rows becomes row 4, which converts back to 3.
  const std::uint32_t e = EleveDeLigne(static_cast<int>(ListeEleve->LigneSelectionnee(1)) + ListeEleve->FixedRows() - 1);
  return e != 0 ? std::vector<std::uint32_t>{e} : std::vector<std::uint32_t>{};
}

// The shared code is stored before the list is told, which the SurTrierColonnes handler depends
// on.
void TFicheAffEleves::SetColonneTri(std::uint8_t colonne) {
  EtatAffichageEleves().ColonneTri = colonne;
  for (const TColonneAffichageEleves& c : ColonnesAffichageEleves)
    if (c.Code == colonne) ListeEleve->SetColonneTri(1, c.Identifiant);
  TrierEleves();
}

// Clears the selection because positions change with the order, sorts with the current ranks, then
// looks up the current student's new position. Position 0 means the student is not in this list:
// nothing is selected, but the student stays remembered.
void TFicheAffEleves::TrierEleves() {
  if (!Lignes->Contenu.Existe()) return;
  ListeEleve->ViderSelection();
  Lignes->Genre.Rangs = EtatAffichageEleves().Rangs;
  Lignes->Contenu.SetCritereTri(EtatAffichageEleves().ColonneTri);
  const std::uint32_t p = Lignes->Contenu.PositionDeRessource(EtatAffichageEleves().EleveCourant);
  if (p != 0) ListeEleve->SelectionnerLigne(static_cast<int>(p));
  ListeEleve->Invalidate();
}

// Builds the menu that assigns one of 12 option ranks to the column at this displayed index,
// counted from 0. The previous menu is deleted first, so a pointer kept from an earlier call is no
// longer valid.
TBVPopupMenu* TFicheAffEleves::MenuRangs(int indexAffiche) {
  delete BVSkinPopupSelec;
  BVSkinPopupSelec = new TBVPopupMenu(this);
  BVSkinPopupSelec->setFont(PoliceKit(QStringLiteral("Arial"), 9));
  // An action group is exclusive by default, so a single rank is ticked at a time.
  auto* groupe = new QActionGroup(BVSkinPopupSelec);
  const std::string nom = ListeEleve->GetNomColonneAffichee(indexAffiche + 1);  // positions from 1
  std::int32_t code = 0;
  for (const TColonneAffichageEleves& c : ColonnesAffichageEleves)
    if (nom == c.Identifiant) code = c.Code;
  const std::uint8_t courant = EtatAffichageEleves().Rangs.RangOptionColonne(code);
  for (std::uint8_t rang = 1; rang <= 12; ++rang) {
    QAction* a = BVSkinPopupSelec->addAction(QString::fromStdString(TitreOptionEleve(rang, false)));
    a->setCheckable(true);
    a->setActionGroup(groupe);
    // The tag carries both the rank and the column index; ChoisirRangOption takes them apart
    // again.
    a->setData(EtiquetteRangOption(rang, indexAffiche));
    a->setChecked(rang == courant);
    QObject::connect(a, &QAction::triggered, this, [this, a] { ChoisirRangOption(a->data().toInt()); });
  }
  return BVSkinPopupSelec;
}

// The tag holds a displayed position, so the column is found again by name before its rank is
// stored. An index outside the columns is ignored. Sorting again follows because the order may
// depend on the option just changed.
void TFicheAffEleves::ChoisirRangOption(int etiquette) {
  const int index = IndexAfficheDEtiquette(etiquette);
  if (index < 0 || index >= static_cast<int>(ColonnesAffichageEleves.size())) return;
  const std::string nom = ListeEleve->GetNomColonneAffichee(index + 1);
  for (const TColonneAffichageEleves& c : ColonnesAffichageEleves)
    if (nom == c.Identifiant) EtatAffichageEleves().Rangs.FixerRangOption(c.Code, RangDEtiquette(etiquette));
  TrierEleves();
}

// Opens the rank menu for a left click within the height of the title row. The x coordinate gives
// a column name, the name its displayed index, and columns other than the option ones are left
// without a menu.
void TFicheAffEleves::ClicTitreColonne(Qt::MouseButton bouton, int x, int y) {
  if (bouton != Qt::LeftButton || y < 0 || y >= ListeEleve->RectangleDeCellule(0, 0).Bottom) return;
  const std::string nom = ListeEleve->NomColonneEnX(x);
  for (int index = 0; index < static_cast<int>(ColonnesAffichageEleves.size()); ++index) {
    if (ListeEleve->GetNomColonneAffichee(index + 1) != nom) continue;
    std::int32_t code = 0;
    for (const TColonneAffichageEleves& c : ColonnesAffichageEleves)
      if (nom == c.Identifiant) code = c.Code;
    if (!TRangsOptions::EstColonneOption(code)) return;
    // The menu is placed at the top of the last fixed row: directly below the titles when there is
    // a creation row, over the title itself when there is not.
    const TRect cellule = ListeEleve->RectangleDeCellule(ListeEleve->NumeroColonne(nom), ListeEleve->FixedRows() - 1);
    MenuRangs(index)->popup(ListeEleve->ListeInterne()->mapToGlobal(QPoint(cellule.Left, cellule.Top)));
    return;
  }
}

// Decides what a drop means, carries it out and refreshes on success. A refused or failed action
// returns Aucun, so the caller can't mistake an intention for a change.
TDepotEleve TFicheAffEleves::DeposerEleve(std::uint32_t eleve, std::uint32_t partieSousLaSouris,
                                          std::uint8_t genreAffichageCourant, bool depotAutorise) {
  const bool accepte = PartieAccepteEleve(Base, partieSousLaSouris, eleve, GenreAffiche, genreAffichageCourant, depotAutorise);
  std::uint32_t designee = 0;
  std::uint8_t genreDesigne = 0;
  // When the supplier designates a part, a removal targets that part rather than
  // RessourceAffichee.
  const bool fournisseurPartie =
      Fournisseur != nullptr && Fournisseur->RessourceDesignee(designee, genreDesigne) && genreDesigne == GenreAffPartie;
  const TDepotEleve d = DecisionDepotEleve(partieSousLaSouris != 0, accepte, GenreAffiche, fournisseurPartie);
  IActionsElevesDeposes defaut;
  IActionsElevesDeposes& a = Actions != nullptr ? *Actions : defaut;
  bool fait = false;
  switch (d) {
    case TDepotEleve::AjouterAPartie: fait = a.AjouterAPartie(Base, eleve, partieSousLaSouris); break;
    case TDepotEleve::RetirerDeClasse: fait = a.RetirerDeClasse(Base, eleve); break;
    case TDepotEleve::RetirerDePartie:
      fait = a.RetirerDePartie(Base, eleve, fournisseurPartie ? designee : RessourceAffichee);
      break;
    case TDepotEleve::Aucun: break;
  }
  if (fait) Actualiser(1);
  return fait ? d : TDepotEleve::Aucun;
}

void TFicheAffEleves::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  Disposer();
}

// Places title and list inside the form. The title's 24 pixels end at 23, so the list starts at 23
// + 1 + 6 = 30, and its height is kept from going negative in a very small form.
void TFicheAffEleves::Disposer() {
  PanelEleves->setGeometry(0, 0, width(), height());
  PanelTitreEleve->setGeometry(0, 0, PanelEleves->width(), 24);
  const int haut = PanelTitreEleve->geometry().bottom() + 1 + aeEcartTitreListe;
  PanelListeEleve->setGeometry(0, haut, PanelEleves->width(), std::max(0, PanelEleves->height() - haut));
  ListeEleve->setGeometry(0, 0, PanelListeEleve->width(), PanelListeEleve->height());
  // The free width spread over the name (3), class and option columns (2 each).
  const int libre = PanelListeEleve->width() - ListeEleve->LargeurNecessaire();
  if (libre > 0 && PanelEleves->width() >= width()) {
    const struct {
      const char* Nom;
      int Poids;
    } poids[] = {{"ColEleveNom", 3}, {"ColEleveClasse", 2}, {"ColEleveOption1", 2}, {"ColEleveOption2", 2}, {"ColEleveOption3", 2}};
    int reste = libre;
    for (std::size_t i = 0; i < std::size(poids); ++i) {
      // The weights add up to 11, and the last column takes the remainder so that rounding loses
      // no pixel: 100 free pixels become 27, 18, 18, 18 and 19. Changing a weight means changing
      // the 11.
      const int part = i + 1 == std::size(poids) ? reste : libre * poids[i].Poids / 11;
      ListeEleve->SetLargeurColonneNommee(poids[i].Nom, ListeEleve->GetLargeurColonneNommee(poids[i].Nom) + part);
      reste -= part;
    }
  }
}

// Uses the column code fixed at creation instead of the index received. Fixed rows and rows
// without a student are left unpainted here.
void TFicheAffEleves::PeindreCellule(TZoKCustomList* liste, int, int ligne, TListZoKDrawState etat, TRect& rect,
                                     std::uint8_t code) {
  if (liste == nullptr || liste->Canevas() == nullptr || ligne < liste->FixedRows()) return;
  const std::uint32_t eleve = EleveDeLigne(ligne);
  if (eleve == 0) return;
  TLigneColonnesEleves l = Lignes->Genre.LigneColonnes(eleve);
  QPainter& p = *liste->Canevas();
  if (TRangsOptions::EstColonneOption(code) || code == ColEleveAutresOptions) {
    // The plain background is skipped for a selected cell, as it would cover the selection colour.
    if ((etat & gdSelected) == 0) p.fillRect(VersQRect(rect), VersQColor(liste->Color()));
    DessinerTexteCelluleSansFond(p, rect, 2, 2, QString::fromStdString(TexteCelluleColonneEleve(l, code)), 0);
    return;
  }
  FondSkinCellule(liste, etat);
  DessinerTexteColonne(liste, rect, TexteCelluleColonneEleve(l, code), DescriptionColonne(DescriptionsColonnesEleves, code).Alignement);
}

// Paints row 0 alone, so the creation row gets no title. Bold is set before any text is measured,
// because the width decides between the long and short wording.
void TFicheAffEleves::PeindreTitre(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState, TRect& rect, std::uint8_t code) {
  if (liste == nullptr || liste->Canevas() == nullptr || ligne != 0) return;
  QPainter& p = *liste->Canevas();
  QFont f = p.font();
  f.setBold(true);
  p.setFont(f);
  TRect zone = rect;
  QString texte;
  if (TRangsOptions::EstColonneOption(code)) {
    const QImage image = ImageParNom("TriCurseur");
    // The cursor image sits 3 pixels from the right edge and the text stops 6 pixels before it:
    // with a right edge of 100 and an image 10 wide, x is 87 and the text zone ends at 81.
    const int x = rect.Right - 3 - image.width();
    p.drawImage(x, rect.Top + (rect.Bottom - rect.Top - image.height()) / 2, image);
    zone.Right = x - 6;
    const std::uint8_t rang = EtatAffichageEleves().Rangs.RangOptionColonne(code);
    texte = QString::fromStdString(TitreOptionEleve(rang, false));
    // The other wording of the option title replaces the first one when that is wider than the
    // zone left beside the image.
    if (p.fontMetrics().horizontalAdvance(texte) > zone.Right - zone.Left) texte = QString::fromStdString(TitreOptionEleve(rang, true));
  } else if (TLigneCatalogueColonne l; ContextePeintres != nullptr &&
                                         TrouverTitreColonneListe(*ContextePeintres, liste, NumeroListeEleves, colonne, l)) {
    // Reached when the catalogue has titles for this column; without a painter context or a
    // matching entry the text stays empty.
    texte = QString::fromStdString(
        TitreSelonLargeur(l.TitreCourt, l.TitreLong, p.fontMetrics().horizontalAdvance(QString::fromStdString(l.TitreLong)),
                          rect.Right - rect.Left));
  }
  DessinerTexteCentreMultiligne(p, zone, texte, liste->isEnabled());
}

}  // namespace brevanor
