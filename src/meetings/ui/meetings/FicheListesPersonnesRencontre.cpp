// The teachers, students and guardians lists of the meetings work group.
#include "meetings/ui/meetings/FicheListesPersonnesRencontre.h"

#include "meetings/ui/meetings/models/EditionRencontres.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/FicheChoixSessionRencontre.h"
#include "meetings/ui/meetings/FicheListeRencontre.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "meetings/ui/meetings/FicheRencontresNonPlacees.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "model/meetings/SelectionRencontres.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/ListeResponsables.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

namespace {

// The title row test in OnMouseDown uses the same row height that the inner list is given, and
// Disposer derives the list's top from the two other heights, so a change here moves both the
// clicks and the layout.
constexpr int flprHauteurTitre = 20, flprHauteurLigne = 19, flprHauteurChoix = 27;
// Hosting option: the page of the meetings still to place under the list.
constexpr std::uint16_t flprAvecNonPlacees = 16, flprChoixEmpile = 4;

// Ties a display class name to the kind of person it lists and to the translation key of its
// title; registration, removal and the title of the window read the same rows.
struct TDeclarationListePersonnes {
  const char* Classe;
  std::uint8_t Genre;
  const char* CleTitre;
};
constexpr TDeclarationListePersonnes flprListes[] = {
    {"TFicheListeProfesseurRencontre", GenreProfesseursRencontre, "FicListeProfesseurTitre"},
    {"TFicheEleveRencontre", GenreElevesRencontre, "FicListeEleveTitreLong"},
    {"TFicheListeResponsableRencontre", GenreResponsablesRencontre, "FicListeResponsableTitre"},
};

// Linear search by kind. A kind that is not in the table falls back to the first entry, the
// teachers, so the reference returned is valid for any value.
const TDeclarationListePersonnes& flprDeclaration(std::uint8_t genre) {
  for (const TDeclarationListePersonnes& d : flprListes)
    if (d.Genre == genre) return d;
  return flprListes[0];
}

QString flprTexte(const std::string& t) { return QString::fromStdString(t); }

// The guardian columns of the list and their numbers in the guardian lists' rule.
std::int32_t flprColonneResponsable(std::string_view nom) {
  if (nom == "ColResponsableCivilite") return ColonneResponsableCivilite;
  if (nom == "ColResponsableNom") return ColonneResponsableNom;
  if (nom == "ColResponsablePrenom") return ColonneResponsablePrenom;
  // A column that cannot be edited gives -1; DefinirColonnes and EditerCelluleResponsable both
  // test the sign to tell whether a guardian cell can be edited.
  return -1;
}

// The program's answers to a guardian cell's edit: the kit's editor on the cell, the civility
// chooser under it, the displays refreshed.
class TServicesResponsablesRencontre : public IServicesListeResponsables {
 public:
  // Keeps references to the list and the services without owning them, so both must outlive this
  // object.
  TServicesResponsablesRencontre(TNetBase* base, TBVSkinListe& liste, IServicesRencontres& services)
      : Base(base), Liste(liste), Services(services) {}
  // The cell being edited. The object is reused from one edit to the next, so the cell must be set
  // before each call to the edit rule, otherwise the editor opens on the previous one.
  TListCoord Cellule;
  bool EditerTexte(std::int32_t, const std::string& valeur, std::uint32_t longueur, std::string& texte) override {
    TZoKCustomList* l = Liste.ListeInterne();
    if (l == nullptr) return false;
    // The editor starts from the cell's present text and writes the typed text back into the same
    // variable.
    QString saisi = flprTexte(valeur);
    TypeToucheDeValidation touche = tvAucune;
    if (!EditerCelluleTexte(l, 0, Cellule.X, Cellule.Y, static_cast<int>(longueur), true, false, ToucheRetour, touche,
                            saisi))
      return false;
    // Reached when the editor was validated; on a cancelled edit the method has already returned
    // false and the caller's text is untouched.
    texte = saisi.toStdString();
    return true;
  }
  bool ChoisirCivilite(std::uint32_t& civilite) override {
    return ChoisirCiviliteSousCellule(Base, Liste.ListeInterne(), Cellule.X, Cellule.Y, civilite);
  }
  void Bip() override { QApplication::beep(); }
  // The four numbers that the guardian rule passes are ignored: the refresh goes through the
  // meeting services as a whole.
  void ActualiserAffichages(int, int, int, int) override { Services.ActualiserAffichages(); }

 private:
  TNetBase* Base;
  TBVSkinListe& Liste;
  IServicesRencontres& Services;
};

// A guardians' grid or unavailability display of the students' tab is the current one.
bool flprAffichageParResponsable() {
  // The display state is read only when a kit context exists; without one the answer is simply
  // false.
  TGroupesDeTravailApp* g = ContexteKit() != nullptr ? EtatAffichages().Groupes : nullptr;
  return g != nullptr && (g->EstAffichageCourant("RENC", "PARELE", "ZOK") || g->EstAffichageCourant("RENC", "PARELE", "INDISPO"));
}

}  // namespace

// Builds the panels inside one container, PanelFenetre, which Installer later moves into the host.
// The window works on one kind of person for its whole life, and every callback below branches on
// that kind.
TFicheListePersonnesRencontre::TFicheListePersonnesRencontre(TNetBase* base, std::uint8_t genre,
                                                             IServicesRencontres* services, QWidget* parent)
    : TCustomFicheListe(parent),
      PanelFenetre(new TBVSkinPanel(this)),
      PanelTitre(new TBVSkinPanelTitre(PanelFenetre)),
      ListePersonnes(new TBVSkinListe(PanelFenetre)),
      PanelNonPlaces(new TBVSkinPanel(PanelFenetre)),
      PanelChoixSession(new QWidget(PanelFenetre)),
      Base(base),
      GenreListe(genre) {
  // Without services from the caller, the window creates the kit's and owns them through
  // ServicesKit; otherwise it borrows the caller's, which must outlive it. The page, the session
  // chooser and the guardian editor all share this one pointer.
  if (services == nullptr) {
    ServicesKit = CreerServicesRencontresKit(base);
    services = ServicesKit.get();
  }
  Services = services;
  RencontresNonPlacees = std::make_unique<TFicheRencontresNonPlacees>(base, services);
  // The page reports a change of its height here, since the list above it must shrink or grow by
  // the same amount.
  RencontresNonPlacees->SurHauteurPage = [this] { Disposer(); };
  RencontresNonPlacees->GroupeDeploiement = genre == GenreProfesseursRencontre ? TGroupeDeploiementNonPlacees::Professeurs
                                                                               : TGroupeDeploiementNonPlacees::Familles;
  // The chooser is created for the side-by-side layout and belongs to its panel; Installer
  // replaces it when the host asks for the stacked one.
  ChoixSession = new TFicheChoixSessionRencontre(base, false, services, PanelChoixSession);
  resize(320, 480);
  PanelFenetre->BevelOuter = bvNone;
  PanelNonPlaces->BevelOuter = bvNone;
  PanelTitre->SetTypeTitre(TT_Principal);
  TBVSkinListe& l = *ListePersonnes;
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurRequeteCreation = [](QWidget*, TListCoord) { return false; };
  // A teacher's room cell: the room chosen becomes his room in the session; the list's own
  // edit is not done.
  l.SurRequeteModification = [this](QWidget*, TListCoord c) {
    // The cell is edited in place by the guardian rule and the rows are rebuilt if an edit was
    // started; false is returned either way, as for the other lists.
    if (GenreListe == GenreResponsablesRencontre) {
      if (EditerCelluleResponsable(c)) Actualiser(0);
      return false;
    }
    // Grid rows count the fixed title row, Lignes does not: with one fixed row, grid row 3 is
    // Lignes[2] and the title row gives -1, which the test below rejects.
    const int rang = c.Y - ListePersonnes->FixedRows();
    if (GenreListe != GenreProfesseursRencontre || rang < 0 || rang >= static_cast<int>(Lignes.size()) ||
        NomColonneDeCellule(*ListePersonnes, c) != "ColProfSalleRencontre")
      return false;
    if (TEditionRencontres(Base, Services).ModifierSalleProfesseurs({Lignes[static_cast<std::size_t>(rang)]}))
      Actualiser(0);
    return false;
  };
  if (TZoKStringList* interne = l.ListeInterne()) interne->SetDefaultRowHeight(flprHauteurLigne);
  l.SurSelection = [this](QWidget*) { SelectionChangee(); };
  // The title row gets the hint of its column, a person's row the hint of that person's cell, and
  // a row past the last person an empty text.
  l.SurAccederHint = [this](QWidget*, int, int ligne, std::string& colonne, int&) {
    const int rang = ligne - ListePersonnes->FixedRows();
    if (rang < 0) return flprTexte(HintTitrePersonneRencontre(GenreListe, colonne));
    return rang >= static_cast<int>(Lignes.size())
               ? QString()
               : flprTexte(HintPersonneRencontre(Base, Lignes[static_cast<std::size_t>(rang)], colonne));
  };
  // A name typed on the students' list goes to the first listed student from that name on.
  l.SurParseur = [this](QWidget*, const QString& texte) {
    // The teachers' and guardians' lists answer -1, no row found, whatever is typed.
    return GenreListe == GenreElevesRencontre ? RangEleveTape(Base, Lignes, texte.toStdString()) : -1;
  };
  // The students' list: a click on a column's title sorts on it, kept for the program's run.
  l.OnMouseDown = [this](QWidget*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    // Only a left click within the title row counts, that is y from 0 to 18 with a row height of
    // 19; clicks lower down belong to the rows and must not sort.
    if (GenreListe != GenreElevesRencontre || b != Qt::LeftButton || y < 0 || y >= flprHauteurLigne) return;
    const std::string colonne = ListePersonnes->NomColonneEnX(x);
    // A click outside the columns, or on the column already sorted on, changes nothing; there is
    // no reversed order.
    if (colonne.empty() || colonne == ColonneTriElevesRencontre()) return;
    ColonneTriElevesRencontre() = colonne;
    Actualiser(0);
  };
  // The container stays hidden until Installer has given it a host and filled it.
  PanelFenetre->hide();
}

TFicheListePersonnesRencontre::~TFicheListePersonnesRencontre() {
  // The callback is cut before the page leaves its host, so that a height change reported on the
  // way out cannot start a layout of a window being destroyed.
  if (RencontresNonPlacees) {
    RencontresNonPlacees->SurHauteurPage = nullptr;
    RencontresNonPlacees->Heberger(nullptr);
  }
}

// Places the list in its host. Columns come first, then the host, then the page of unplaced
// meetings, and the rows last, because Actualiser needs the columns and asks whether the page is
// hosted.
void TFicheListePersonnesRencontre::Installer(QWidget* hote, std::uint16_t options) {
  PanelFenetre->hide();
  // The options are bits: 20, for example, asks for both the page (16) and the stacked chooser
  // (4).
  AvecNonPlacees = (options & flprAvecNonPlacees) != 0;
  // The chooser takes its layout at construction, so it is rebuilt, but only when the requested
  // layout differs from the present one.
  if (const bool empile = (options & flprChoixEmpile) != 0; empile != ChoixEmpile) {
    delete ChoixSession;
    ChoixEmpile = empile;
    ChoixSession = new TFicheChoixSessionRencontre(Base, empile, Services, PanelChoixSession);
    // Qt does not show a child added to a parent that is already visible, hence the explicit call.
    ChoixSession->show();
  }
  DefinirColonnes();
  if (hote != nullptr) {
    // Changing the parent of a widget hides it in Qt; the show near the end makes it visible again
    // once it is filled.
    PanelFenetre->setParent(hote);
    PanelFenetre->setGeometry(0, 0, hote->width(), hote->height());
  }
  Titre = TitreSelection = flprTexte(TraduireOuCle(flprDeclaration(GenreListe).CleTitre));
  PanelTitre->SetCaption(Titre);
  // Must come before Actualiser, which sets the page's resource or columns only if the page is
  // already hosted.
  if (AvecNonPlacees) RencontresNonPlacees->Heberger(PanelNonPlaces);
  Actualiser(0);
  PanelFenetre->show();
  Disposer();
}

// Returns true once the edit has been handed to the rule, even if the user gave up or the value
// was refused, and the caller then rebuilds the rows. False means that the cell cannot be edited:
// another kind of list, consultation mode, another column, or a row without a person.
bool TFicheListePersonnesRencontre::EditerCelluleResponsable(TListCoord cellule) {
  const int rang = cellule.Y - ListePersonnes->FixedRows();
  const std::int32_t colonne = flprColonneResponsable(NomColonneDeCellule(*ListePersonnes, cellule));
  // The edit's rule: its editor, then one order on the guardian; a refused name is said.
  if (GenreListe != GenreResponsablesRencontre || Services->Consultation() || colonne < 0 || rang < 0 ||
      rang >= static_cast<int>(Lignes.size()))
    return false;
  // Created at the first edit and kept for the following ones.
  if (!ServicesResponsables)
    ServicesResponsables = std::make_unique<TServicesResponsablesRencontre>(Base, *ListePersonnes, *Services);
  // The member is held through its interface, so the cast is needed to reach the cell; it must be
  // set before the rule runs, as the rule opens the editor there.
  if (auto* kit = dynamic_cast<TServicesResponsablesRencontre*>(ServicesResponsables.get())) kit->Cellule = cellule;
  // The list keeps its own order: the rule's pending re-sort is not kept.
  TEtatTriResponsables etat;
  (void)ModifierCelluleResponsable(*ServicesResponsables, etat, Base, Lignes[static_cast<std::size_t>(rang)], colonne);
  return true;
}

// Rebuilds the columns from the model's description for this kind. It can run again at each
// installation, so the old columns are removed first to avoid doubling them.
void TFicheListePersonnesRencontre::DefinirColonnes() {
  TBVSkinListe* l = ListePersonnes;
  // Editing is offered on the teachers' rooms or on the guardians' identity, and in neither case
  // in consultation mode; the students' list just allows several rows to be selected.
  const bool salles = GenreListe == GenreProfesseursRencontre && !Services->Consultation();
  const bool responsables = GenreListe == GenreResponsablesRencontre && !Services->Consultation();
  l->SetZoKOptions(salles || responsables ? static_cast<TZoKOptions>(AvecMultiSelec | AvecModification)
                                          : TZoKOptions{AvecMultiSelec});
  l->SetFixedRows(1);
  l->SupprimerColonnes();
  const std::vector<TColonnePersonneRencontre> colonnes = ColonnesPersonnesRencontre(GenreListe);
  for (const TColonnePersonneRencontre& c : colonnes) {
    // The two pointers are copied out of the description because the painters run later, when the
    // local vector is gone; the texts they point to must therefore outlive the columns.
    const char* nom = c.Nom;
    const char* cle = c.CleTitre;
    l->AjouterColonne(nom, c.Largeur, {}, {},
                      [this, nom](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
                        PeindreCellule(nom, r, rect);
                      },
                      {},
                      [l, cle](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
                        // The title painter draws on the inner list's canvas and does nothing
                        // while there is none.
                        if (QPainter* p = l->ListeInterne() != nullptr ? l->ListeInterne()->Canevas() : nullptr) {
                          QFont f = p->font();
                          f.setBold(true);
                          p->setFont(f);
                          DessinerTexteCellule(*p, rect, 2, 2, flprTexte(TraduireOuCle(cle)), DT_CENTER);
                        }
                      });
    // The option set above opens editing for the list as a whole; this narrows it to the columns
    // that the edit callback really handles.
    l->SetColonneModifiable(nom, (salles && std::string_view(nom) == "ColProfSalleRencontre") ||
                                     (responsables && flprColonneResponsable(nom) >= 0));
  }
}

void TFicheListePersonnesRencontre::Placer(const TInfosDisposition& disposition, TRect& rectangle) {
  // The list's font and its columns' widths follow the display's size.
  for (QWidget* w : {static_cast<QWidget*>(ListePersonnes), static_cast<QWidget*>(ListePersonnes->ListeInterne())}) {
    // The font is set on the outer list and on its inner grid, which may not exist.
    if (w == nullptr) continue;
    QFont f = w->font();
    // Qt does not accept a point size of zero or less, so 1 is the floor.
    f.setPointSize(std::max(1, disposition.TaillePolice));
    w->setFont(f);
  }
  // Widths are set by column name on the columns that DefinirColonnes added, so both loops must
  // use the same description.
  for (const TColonnePersonneRencontre& c : ColonnesPersonnesRencontre(GenreListe))
    ListePersonnes->SetLargeurColonneNommee(c.Nom, LargeurColonnePersonneRencontre(c, disposition.IndexNiveau));
  PanelFenetre->setGeometry(VersQRect(rectangle));
  Disposer();
}

// Stacks title, session chooser, list and page from top to bottom, the list taking what is left.
// With a height of 480, a one-row chooser and a page of 100, the list starts at 20 + 5 + 27 = 52
// and is 480 - 52 - 5 - 100 = 323 high; it ends at 375 and the page starts at 380.
void TFicheListePersonnesRencontre::Disposer() {
  const int w = PanelFenetre->width(), h = PanelFenetre->height();
  const int lw = std::max(0, w - 10);
  PanelTitre->setGeometry(5, 0, lw, flprHauteurTitre);
  // A stacked chooser takes two rows, 54 instead of 27, which moves the list's top from 52 to 79.
  const int hc = ChoixEmpile ? 2 * flprHauteurChoix : flprHauteurChoix, haut = flprHauteurTitre + 5 + hc;
  PanelChoixSession->setGeometry(0, flprHauteurTitre + 5, w, hc);
  if (ChoixSession != nullptr) ChoixSession->setGeometry(5, 0, std::max(0, w - 10), std::max(0, hc - 5));
  // A page that is not wanted or not hosted counts for no height, which also hides its panel
  // below. The zero floors keep a very small window from giving negative sizes.
  const int hn = AvecNonPlacees && RencontresNonPlacees->Heberge()
                     ? RencontresNonPlacees->HauteurPanneau()
                     : 0;
  ListePersonnes->setGeometry(5, haut, lw, std::max(0, h - haut - 5 - hn));
  PanelNonPlaces->setGeometry(5, std::max(0, h - hn), lw, hn);
  PanelNonPlaces->setVisible(hn > 0);
  if (hn > 0) RencontresNonPlacees->Placer(lw, hn);
}

// Reads the persons of the current session and class again, sorts them, then restores the
// selection. The option received is not used: each call is a full rebuild.
void TFicheListePersonnesRencontre::Actualiser(std::uint8_t) {
  const std::uint32_t session = SessionRencontreCourante(Base);
  const std::uint32_t classe = ContexteRencontres(Base).ClasseRencontreCourante;
  // Rouges runs parallel to Lignes, one flag for each person at the same index; PeindreCellule
  // indexes both with one rank, so they must keep the same length.
  Lignes.clear();
  Rouges.clear();
  if (ChoixSession != nullptr) ChoixSession->Montrer();
  if (GenreListe == GenreElevesRencontre) {
    for (const TLigneListeEleveRencontre& l : ElevesListeRencontre(Base, session, classe)) {
      // Only the students' source gives the red flag; the other kinds get a row of false of the
      // same length.
      Lignes.push_back(l.Eleve);
      Rouges.push_back(l.SansResponsable);
    }
  } else {
    Lignes = GenreListe == GenreProfesseursRencontre ? ProfesseursListeRencontre(Base, session, classe)
                                                     : ResponsablesListeRencontre(Base, session, classe);
    Rouges.assign(Lignes.size(), false);
  }
  // Both arrays are handed to the sort together so that each flag can follow its person. The
  // chosen sort column applies to the students; the other kinds pass an empty name.
  TrierPersonnesRencontre(Base, session, GenreListe, GenreListe == GenreElevesRencontre ? ColonneTriElevesRencontre() : "",
                          Lignes, Rouges);
  TBVSkinListe& l = *ListePersonnes;
  l.InitialiserLignes(static_cast<int>(Lignes.size()), 1, 0);
  // Rows may have moved or gone, so the selection is restored from the numbers kept for this kind,
  // once the list has its new row count.
  if (ContexteKit() != nullptr) AppliquerSelection(SelectionsParGenre()[GenreListe].Selection);
  l.Invalidate();
  if (AvecNonPlacees && RencontresNonPlacees->Heberge()) {
    // The page follows the first selected teacher or guardian. For students, or with nothing
    // selected, just its columns are set again.
    const std::vector<std::uint32_t> s = Selectionnees();
    if (GenreListe != GenreElevesRencontre && !s.empty())
      RencontresNonPlacees->DefinirRessource(GenreListe, s.front());
    else
      RencontresNonPlacees->DefinirColonnes();
  }
  Disposer();
}

// The container goes back under this window, since a Qt parent deletes its children and the host
// may be destroyed before this object.
void TFicheListePersonnesRencontre::Detacher() {
  RencontresNonPlacees->Heberger(nullptr);
  PanelFenetre->hide();
  PanelFenetre->setParent(this);
}

// Turns the selected grid rows into person numbers, in the order the list gives them. Selected
// rows are counted from 1, and a row that matches no person, such as the title, is dropped.
std::vector<std::uint32_t> TFicheListePersonnesRencontre::Selectionnees() const {
  std::vector<std::uint32_t> s;
  for (int i = 1; i <= ListePersonnes->NombreLignesSelectionnees(); ++i) {
    const int rang = ListePersonnes->LigneSelectionnee(i) - ListePersonnes->FixedRows();
    if (rang >= 0 && rang < static_cast<int>(Lignes.size())) s.push_back(Lignes[static_cast<std::size_t>(rang)]);
  }
  return s;
}

void TFicheListePersonnesRencontre::LireSelection(TypeTableauIndices& selection) {
  selection.Reinitialiser();
  for (const std::uint32_t n : Selectionnees()) (void)selection.Ajouter(n);
}

// Matches by person number rather than by row, so it holds after a sort or a rebuild; numbers that
// are no longer listed are passed over and the selection received is not changed.
void TFicheListePersonnesRencontre::AppliquerSelection(const TypeTableauIndices& selection) {
  ListePersonnes->ViderSelection();
  for (std::size_t i = 0; i < Lignes.size(); ++i)
    if (selection.Contient(Lignes[i])) ListePersonnes->SelectionnerLigne(static_cast<int>(i) + ListePersonnes->FixedRows());
  ListePersonnes->Invalidate();
}

// The count returned is read from the array after filling, not from Lignes.
int TFicheListePersonnesRencontre::ElementsAffiches(TypeTableauIndices& elements) {
  elements.Reinitialiser();
  for (const std::uint32_t n : Lignes) (void)elements.Ajouter(n);
  return static_cast<int>(elements.Nombre());
}

// Publishes the selection before anything is refreshed: Actualiser restores its rows from the
// shared selection, so a refresh started earlier would bring the old rows back.
void TFicheListePersonnesRencontre::SelectionChangee() {
  const std::vector<std::uint32_t> s = Selectionnees();
  if (ContexteKit() != nullptr) {
    TypeInfosListe& infos = SelectionsParGenre()[GenreListe];
    infos.Selection.Reinitialiser();
    for (const std::uint32_t n : s) (void)infos.Selection.Ajouter(n);
  }
  // On the students' list, the guardians option of the meeting context is worked out again from
  // the selected students and from whether a display by guardian is current.
  if (GenreListe == GenreElevesRencontre)
    ContexteRencontres(Base).OptionResponsablesRencontre =
        OptionResponsablesSelection(Base, SessionRencontreCourante(Base), s, flprAffichageParResponsable());
  // An empty selection leaves the page on its present resource here.
  if (AvecNonPlacees && RencontresNonPlacees->Heberge() && GenreListe != GenreElevesRencontre && !s.empty())
    RencontresNonPlacees->DefinirRessource(GenreListe, s.front());
  Services->ActualiserAffichages();
  if (ContexteKit() != nullptr) ActualiserAffichages(false, false, 0, 1);
  Disposer();
}

void TFicheListePersonnesRencontre::PeindreCellule(const char* colonne, int ligne, TRect& rect) {
  QPainter* p = ListePersonnes->ListeInterne() != nullptr ? ListePersonnes->ListeInterne()->Canevas() : nullptr;
  const int rang = ligne - ListePersonnes->FixedRows();
  if (p == nullptr || rang < 0 || rang >= static_cast<int>(Lignes.size())) return;
  const auto i = static_cast<std::size_t>(rang);
  // Selected rows keep the pen they were given, so the red is used on unselected rows only.
  bool selectionnee = false;
  for (int k = 1; k <= ListePersonnes->NombreLignesSelectionnees(); ++k)
    selectionnee = selectionnee || ListePersonnes->LigneSelectionnee(k) == ligne;
  // The canvas serves the following cells too; the pen is put back at the end so that the red does
  // not spill over to them.
  const QPen avant = p->pen();
  // A student not met who has no guardian, a teacher's occupation above 100 %, are drawn red.
  const std::uint32_t session = SessionRencontreCourante(Base);
  if (!selectionnee && (Rouges[i] || AlertePersonneRencontre(Base, session, Lignes[i], colonne)))
    p->setPen(QColor(255, 0, 0));
  // The teachers' occupation column is aligned to the right; the other columns use the default
  // alignment.
  DessinerTexteCellule(*p, rect, 2, 2, flprTexte(TextePersonneRencontre(Base, session, Lignes[i], colonne)),
                       std::string_view(colonne) == "ColProfTOPRencontre" ? static_cast<int>(DT_RIGHT) : 0);
  p->setPen(avant);
}

// Registers one factory for each row of the table. The base is asked for at each build, not now,
// so registration can come before a base is open; building a window without one throws.
void EnregistrerFichesPersonnesRencontre(std::function<TNetBase*()> base) {
  for (const TDeclarationListePersonnes& d : flprListes) {
    // The kind is copied into the factory, which runs long after this loop has ended.
    const std::uint8_t genre = d.Genre;
    EnregistrerClasseFiche(d.Classe, [base, genre]() -> QWidget* {
      TNetBase* b = base ? base() : nullptr;
      if (b == nullptr) throw std::runtime_error("liste des personnes des rencontres sans base ouverte");
      return new TFicheListePersonnesRencontre(b, genre);
    });
  }
}

// Walks the same table as the registration, so a class added there is removed here as well.
void RetirerFichesPersonnesRencontre() {
  for (const TDeclarationListePersonnes& d : flprListes) RetirerClasseFiche(d.Classe);
}

}  // namespace brevanor
