/*
 * Builds and runs the modal window that lists the published HTML timetables by kind folder, and
 * regenerates, deletes or opens them. ExecuterFicheHTML gathers the environment, checks the target
 * folder and shows the window; Creer builds the controls through Concevoir, and FormCreate wires
 * them. Most user actions go through Transmettre, which changes the model Etat and then redraws
 * everything from it with Afficher. The flag Ecriture is raised while code writes to the controls,
 * so that their handlers do not send the change back to the model. The model calls back through
 * the interface this window implements.
 */
#include "print/outputs/FicheHTML.h"

#include <QDesktopServices>
#include <QPainter>
#include <QUrl>
#include <algorithm>

#include "app/application/InstanceApplication.h"
#include "app/windows/ApplicationZOK.h"
#include "core/objects/Format.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/NetBaseZoK.h"
#include "print/framework/RapportListe.h"
#include "print/outputs/ServicesImpression.h"
#include "print/timetables/GenresRessourcesImp.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/PagesSkin.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/parameters/models/RacineHTML.h"

namespace brevanor {

namespace {

// Title of a column whose CleTitre is empty, in DefinirColonnes and in PeindreTitre.
constexpr TChaineDeRessource RS_NomGrilleHTML{"FicheHTML_RS_Nom", "Nom"};
constexpr TChaineDeRessource RS_RepertoireIntrouvable{"FicheHTML_RS_RepertoireIntrouvable",
                                                      "Le répertoire de destination \"%s\" est introuvable."};
constexpr TChaineDeRessource RS_GestionImpossible{"FicheHTML_RS_GestionImpossible", "Gestion impossible"};

constexpr int ficheHTMLMarge = 8, ficheHTMLBouton = 25, ficheHTMLLigne = 20;
constexpr int ficheHTMLLargeurPages = 806, ficheHTMLHauteurPages = 470, ficheHTMLLargeurDroite = 270;
// The red sits in the low byte of a TColor, the reverse of the usual RGB notation.
constexpr TColor ficheHTMLRouge = 0x0000D0;

// The tabs' captions and the summary's, by kind folder.
constexpr const char* ficheHTMLOnglets[NombreDossiersGenre] = {"WinConstProfesseurs", "WinConstClasses",
                                                               "WinConstSalles", "WinConstEleves", "FicHtmlConseils"};
// Indexed by kind like ficheHTMLOnglets, so 2 is the rooms and 3 the pupils whatever the order of
// the tabs. DossiersOnglets turns a tab position into such an index.
constexpr const char* ficheHTMLRecapitulatif[NombreDossiersGenre] = {"FicHTMLProfesseurs", "FicHTMLClasses",
                                                                     "FicHTMLSalles", "FicHTMLEleves", "FicHTMLSessions"};

QString ficheHTMLCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The new control belongs to its Qt parent, which deletes it; callers keep a plain pointer.
template <class T>
T* ficheHTMLControle(QWidget* parent, const char* nom, const QRect& zone) {
  auto* c = new T(parent);
  c->setObjectName(nom);
  c->setGeometry(zone);
  return c;
}

// The geometry is set again once UseSkinSize is off, so that the size that stays is the zone's and
// not one taken from the skin.
TBVbsSkinButton* ficheHTMLBoutonDe(QWidget* parent, const char* nom, const QRect& zone) {
  auto* b = ficheHTMLControle<TBVbsSkinButton>(parent, nom, zone);
  b->UseSkinSize = false;
  b->setGeometry(zone);
  return b;
}

QLabel* ficheHTMLLibelle(QWidget* parent, const char* nom, const QRect& zone, bool gras = false) {
  auto* l = ficheHTMLControle<TBVLabel>(parent, nom, zone);
  if (gras) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

}  // namespace

namespace {
// Null until a completion is defined; a later definition replaces the earlier one.
TCompletionEnvironnementFicheHTML fhtmlCompletion = nullptr;
}  // namespace

void DefinirCompletionEnvironnementFicheHTML(TCompletionEnvironnementFicheHTML completion) {
  fhtmlCompletion = completion;
}

// Collects what the window needs from the base and from the kit. Each source is tested first, so a
// null base or an absent kit context leaves the matching fields at their defaults.
TEnvironnementFicheHTML EnvironnementFicheHTMLCourant(TNetBase* base) {
  TEnvironnementFicheHTML e;
  e.Base = base;
  if (base != nullptr && base->Contexte() != nullptr) {
    const std::string racine = RacineHTMLCourante(*base->Contexte());
    e.Dossier = RepertoireHTMLCourant(*base->Contexte());
    // Only the file name of the root page is kept: a root of "/site/index.html" gives
    // "index.html". The folder comes separately from RepertoireHTMLCourant.
    e.Index = std::filesystem::path(racine).filename().string();
  }
  if (auto* zok = dynamic_cast<TNetBaseZoK*>(base)) e.ElevesGeres = LireChamp<ChampGestionEleves>(zok->Infos());
  if (ContexteKit() != nullptr)
    e.DossierInitial = TConvertisseurGenre::DossierAffichageCourant(GenreAffichageCourant(), ProfesseurImp);
  // Runs last, so the completion sees the values already filled in and may replace them. It is not
  // called without a base.
  if (base != nullptr && fhtmlCompletion != nullptr) fhtmlCompletion(e);
  return e;
}

// The parameter is moved from in the first initialiser, so everything after it reads the member
// Environnement. That member must therefore stay declared before Noms in the class.
TFicheHTML::TFicheHTML(TEnvironnementFicheHTML environnement, QWidget* owner)
    : TBVSkinFormArrondie(owner), Environnement(std::move(environnement)), Noms(Environnement.Base),
      Patience(std::make_unique<TPatienceImpressionKit>()) {
  Noms.NomSession = Environnement.NomSession;
  // Noms has its session function by now, before the model receives it. The window passes itself
  // as the interface the model calls back, so the model must not outlive it.
  Etat = std::make_unique<TModelePublicationHTML>(
      Environnement.Base, TDossierPublication(Environnement.Dossier, Environnement.Index), Noms,
      static_cast<IApplicationPublicationHTML&>(*this));
  // Must be set before FormCreate, which decides from it whether the pupils' tab and counter are
  // shown.
  Etat->ElevesGeres = Environnement.ElevesGeres;
}

TFicheHTML::~TFicheHTML() = default;

// The builder is registered under the class name before the window is created, since Concevoir has
// to be known by then. The caller owns the returned window.
TFicheHTML* TFicheHTML::Creer(TEnvironnementFicheHTML environnement) {
  EnregistrerConstructeurFenetreArrondie("TFicheHTML", &TFicheHTML::Concevoir);
  return CreerFenetreArrondie<TFicheHTML>(std::move(environnement));
}

// Lays out the controls in fixed pixel positions, without texts or handlers. The cast requires
// that the window built is a TFicheHTML.
void TFicheHTML::Concevoir(TBVCustomFormArrondie* fenetre) {
  auto* f = static_cast<TFicheHTML*>(fenetre);
  f->setObjectName("FicheHTML");
  f->SetAide(false);
  f->SetConfiguration(false);
  f->SetFermer(true);
  // Three margins and two columns: 24 + 806 + 270 = 1100 wide. The height is 24 + 470 + 25 = 519,
  // the last term being the row of the close button.
  const int largeur = ficheHTMLMarge * 3 + ficheHTMLLargeurPages + ficheHTMLLargeurDroite;
  const int hauteur = ficheHTMLMarge * 3 + ficheHTMLHauteurPages + ficheHTMLBouton;
  f->SetClientWidth(largeur);
  f->SetClientHeight(hauteur);
  // Read after the client size is set, because every position below starts from this rectangle.
  const QRect c = f->contentsRect();
  const int gauche = c.left() + ficheHTMLMarge, haut = c.top() + ficheHTMLMarge;

  f->PageControl = ficheHTMLControle<TBVbsSkinPageControl>(f, "PageControl",
                                                           QRect(gauche, haut, ficheHTMLLargeurPages, ficheHTMLHauteurPages));
  // Named by tab position, not by kind: here the pupils come third and the rooms fourth, whereas
  // the arrays indexed by kind have the rooms at 2 and the pupils at 3.
  static constexpr const char* noms[NombreDossiersGenre] = {"OngletProfesseurs", "OngletClasses", "OngletEleves",
                                                            "OngletSalles", "OngletConseils"};
  for (std::size_t i = 0; i < DossiersOnglets.size(); ++i) {
    f->Onglets[i] = new TBVbsSkinTabSheet(f->PageControl);
    f->Onglets[i]->setObjectName(noms[i]);
  }
  // The list panel, moved into the active tab.
  const TRect zone = f->PageControl->RectangleAffichage();
  // Leaves 4 pixels on each side of the panel inside the tab's display area.
  const int lp = zone.Largeur() - 8, hp = zone.Hauteur() - 8;
  f->PanelListe = ficheHTMLControle<QWidget>(f->Onglets[0], "PanelListe", QRect(4, 4, lp, hp));
  f->TitreListeEmplois = ficheHTMLLibelle(f->PanelListe, "TitreListeEmplois", QRect(4, 6, 300, ficheHTMLLigne), true);
  f->CheckBoxQueModifies = ficheHTMLControle<TBVSkinCheckBox>(f->PanelListe, "CheckBoxQueModifies",
                                                               QRect(lp - 2 * 170, 4, 165, ficheHTMLLigne));
  f->CheckBoxQueAJour = ficheHTMLControle<TBVSkinCheckBox>(f->PanelListe, "CheckBoxQueAJour",
                                                            QRect(lp - 170, 4, 165, ficheHTMLLigne));
  // The list stops 33 pixels above the panel's bottom and the buttons start 27 above it, which
  // leaves a gap of 6. With hp = 430 the list covers 30 to 397 and the buttons 403 to 428.
  const int hautListe = 30, basListe = hp - ficheHTMLBouton - 8;
  f->ListeEmplois = ficheHTMLControle<TBVSkinListe>(f->PanelListe, "ListeEmplois", QRect(0, hautListe, lp, basListe - hautListe));
  // Row 0 of the list holds the titles, so the model's line n is the list's row n + 1.
  // EcrireSelection, ListeSurSelection and PeindreCellule all depend on this shift.
  f->ListeEmplois->SetFixedRows(1);
  f->ListeEmplois->SetZoKOptions(AvecMultiSelec);
  const int yBoutons = hp - ficheHTMLBouton - 2;
  f->BtnSupprimerSelection = ficheHTMLBoutonDe(f->PanelListe, "BtnSupprimerSelection", QRect(0, yBoutons, 200, ficheHTMLBouton));
  f->BtnGenererSelection = ficheHTMLBoutonDe(f->PanelListe, "BtnGenererSelection", QRect(208, yBoutons, 220, ficheHTMLBouton));
  f->BtnVisualiser = ficheHTMLBoutonDe(f->PanelListe, "BtnVisualiser", QRect(lp - 200, yBoutons, 200, ficheHTMLBouton));

  // The summary at the right.
  const int droite = gauche + ficheHTMLLargeurPages + ficheHTMLMarge;
  // Title area, one 24-pixel row per kind and a bottom margin: five kinds give 40 + 120 + 8 = 168.
  const int hauteurGroupe = 40 + NombreDossiersGenre * (ficheHTMLLigne + 4) + 8;
  f->GroupeRecapitulatif = ficheHTMLControle<TBVSkinGroupBox>(f, "GroupeRecapitulatif",
                                                               QRect(droite, haut + 22, ficheHTMLLargeurDroite, hauteurGroupe));
  f->TitreRecapZozModifies = ficheHTMLLibelle(f->GroupeRecapitulatif, "TitreRecapZozModifies",
                                               QRect(10, 14, ficheHTMLLargeurDroite - 20, ficheHTMLLigne), true);
  static constexpr const char* nomsLibelles[NombreDossiersGenre] = {"LibelleNbProfs", "LibelleNbClasses", "LibelleNbSalles",
                                                                    "LibelleNbEleves", "LibelleNbSessions"};
  static constexpr const char* nomsNombres[NombreDossiersGenre] = {"LabelNbProfs", "LabelNbClasses", "LabelNbSalles",
                                                                   "LabelNbEleves", "LabelNbSessions"};
  int y = 40;
  // The rows are placed in the order of the tabs, but the labels are stored by kind, so that
  // Afficher can match them with Compteurs.
  for (std::int32_t k : DossiersOnglets) {
    const auto i = static_cast<std::size_t>(k);
    f->LibellesRecapitulatif[i] = ficheHTMLLibelle(f->GroupeRecapitulatif, nomsLibelles[i], QRect(20, y, 150, ficheHTMLLigne));
    f->LabelsNombres[i] = ficheHTMLLibelle(f->GroupeRecapitulatif, nomsNombres[i],
                                           QRect(176, y, ficheHTMLLargeurDroite - 196, ficheHTMLLigne), true);
    f->LabelsNombres[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    y += ficheHTMLLigne + 4;
  }
  const int yMaj = haut + 22 + hauteurGroupe + ficheHTMLMarge;
  f->BtnMajTousLesZozs = ficheHTMLBoutonDe(f, "BtnMajTousLesZozs", QRect(droite, yMaj, ficheHTMLLargeurDroite, ficheHTMLBouton));
  // Its bottom edge is aligned with that of the pages.
  f->BtnRepertoire =
      ficheHTMLBoutonDe(f, "BtnRepertoire", QRect(droite, haut + ficheHTMLHauteurPages - ficheHTMLBouton, ficheHTMLLargeurDroite,
                                                  ficheHTMLBouton));
  f->BtnFermer = ficheHTMLBoutonDe(f, "BtnFermer",
                                   QRect(c.left() + largeur - ficheHTMLMarge - 120,
                                         haut + ficheHTMLHauteurPages + ficheHTMLMarge, 120, ficheHTMLBouton));
  f->BtnFermer->Cancel = true;
  // Has to come last: FormCreate uses the controls created above without testing them.
  f->FormCreate();
}

// Gives the controls their texts and handlers, then loads the model and draws it for the first
// time.
void TFicheHTML::FormCreate() {
  SetCaption(ficheHTMLCle("FicWebTitre"));
  for (std::size_t i = 0; i < DossiersOnglets.size(); ++i) {
    const auto k = static_cast<std::size_t>(DossiersOnglets[i]);
    Onglets[i]->SetCaption(ficheHTMLCle(ficheHTMLOnglets[k]));
    // Kind 3 is the pupils, whose tab is hidden when the base does not manage them. The test is on
    // the kind and not on the position i.
    Onglets[i]->SetTabVisible(DossiersOnglets[i] != 3 || Etat->ElevesGeres);
  }
  TitreRecapZozModifies->setText(ficheHTMLCle("FicHTMLTitreRecapitulatif"));
  for (std::size_t k = 0; k < LibellesRecapitulatif.size(); ++k) {
    LibellesRecapitulatif[k]->setText(ficheHTMLCle(ficheHTMLRecapitulatif[k]) + " :");
    const bool visible = k != 3 || Etat->ElevesGeres;
    LibellesRecapitulatif[k]->setVisible(visible);
    LabelsNombres[k]->setVisible(visible);
  }
  const std::pair<TBVbsSkinButton*, const char*> boutons[] = {{BtnMajTousLesZozs, "FicHTMLMajTousZozModifies"},
                                                              {BtnSupprimerSelection, "FicHTMLSupprimerLaSelection"},
                                                              {BtnGenererSelection, "FicHTMLMajSelection"},
                                                              {BtnRepertoire, "FicHtmlParametre"},
                                                              {BtnVisualiser, "FicWebVisualiser"},
                                                              {BtnFermer, "FicWebFermer"}};
  for (const auto& [bouton, cle] : boutons) bouton->SetCaption(ficheHTMLCle(cle));
  // Both boxes are ticked before their handlers are attached, so this cannot toggle the model's
  // filters.
  CheckBoxQueModifies->SetCoche(true);
  CheckBoxQueAJour->SetCoche(true);
  PageControl->OnChange = [this](QWidget*) { PageControlChange(); };
  CheckBoxQueModifies->OnClick = [this](QWidget*) { CheckBoxQueModifiesClick(); };
  CheckBoxQueAJour->OnClick = [this](QWidget*) { CheckBoxQueAJourClick(); };
  ListeEmplois->SurSelection = [this](QWidget*) { ListeSurSelection(); };
  ListeEmplois->SurTrierColonnes = [this](QWidget*, TypeTrisChanges) { ListeSurTrierColonnes(); };
  ListeEmplois->OnKeyDown = [this](QWidget*, int& touche, Qt::KeyboardModifiers) {
    if (touche != Qt::Key_Delete) return;
    // Setting the key to 0 marks it as handled, so the list does not act on it as well. Other keys
    // are left untouched.
    touche = 0;
    BtnSupprimerSelectionClick();
  };
  BtnSupprimerSelection->OnClick = [this](QWidget*) { BtnSupprimerSelectionClick(); };
  BtnGenererSelection->OnClick = [this](QWidget*) { BtnGenererSelectionClick(); };
  BtnMajTousLesZozs->OnClick = [this](QWidget*) { BtnMajTousLesZozsClick(); };
  BtnVisualiser->OnClick = [this](QWidget*) { BtnVisualiserClick(); };
  BtnRepertoire->OnClick = [this](QWidget*) { BtnRepertoireClick(); };
  BtnFermer->OnClick = [this](QWidget*) {
    // The result is set before the window is hidden, so it is already in place when the modal
    // display ends.
    ModalResult = 2;
    hide();
  };
  // Two sort levels, numbered from 1 in the calls that follow and in Afficher.
  ListeEmplois->SetNombreTris(2);
  ListeEmplois->SetLibelleTri(1, TraduireOuCle("FicHTMLTri1"));
  ListeEmplois->SetLibelleTri(2, TraduireOuCle("FicHTMLTri2"));
  // Every kind folder read and counted; the current display's kind shown.
  Etat->Creer(Environnement.DossierInitial);
  // Without the flag, choosing the tab could reach PageControlChange and make the model change
  // folder again just after Creer loaded it.
  Ecriture = true;
  // Turns the model's kind into a tab position, for instance kind 3 into tab 2. The kind must be
  // one of DossiersOnglets.
  const auto onglet = std::ranges::find(DossiersOnglets, Etat->Dossier) - DossiersOnglets.begin();
  PageControl->SetTabIndex(static_cast<int>(onglet));
  Ecriture = false;
  Afficher();
}

// Rebuilds the columns from the model, each with its cell and title painters. The painters find
// their column again by name, so c.Nom must be the name the model knows in TexteCellule.
void TFicheHTML::DefinirColonnes() {
  ListeEmplois->SupprimerColonnes();
  for (const TColonnePublication& c : Etat->Colonnes()) {
    const std::string titre = *c.CleTitre == '\0' ? TexteRessource(RS_NomGrilleHTML) : TraduireOuCle(c.CleTitre);
    ListeEmplois->AjouterColonne(
        c.Nom, c.Largeur, titre, {},
        [this](TZoKCustomList* l, int colonne, int ligne, TListZoKDrawState etat, TRect& r) {
          PeindreCellule(l, colonne, ligne, etat, r);
        },
        {}, [this](TZoKCustomList* l, int colonne, int, TListZoKDrawState, TRect& r) { PeindreTitre(l, colonne, r); });
  }
}

// Common path of the actions that change the model: the event runs at once, then the whole window
// is redrawn. Lambdas may therefore capture locals by reference.
template <class F>
void TFicheHTML::Transmettre(F&& evenement) {
  evenement(*Etat);
  Afficher();
}

// Copies the model's whole state to the controls. It reads nothing back from them but the number
// of columns, so it can be called again at any time after FormCreate.
void TFicheHTML::Afficher() {
  TModelePublicationHTML& m = *Etat;
  // The list panel in the active tab.
  const auto rang = std::ranges::find(DossiersOnglets, m.Dossier) - DossiersOnglets.begin();
  // One list panel serves all the tabs. Qt hides a widget when its parent changes, hence the
  // show() after the move.
  if (PanelListe->parentWidget() != Onglets[static_cast<std::size_t>(rang)]) {
    PanelListe->setParent(Onglets[static_cast<std::size_t>(rang)]);
    PanelListe->show();
  }
  TitreListeEmplois->setText(QString::fromStdString(m.TitreListe()));
  CheckBoxQueModifies->SetCaption(QString::fromStdString(m.TexteModifies()));
  CheckBoxQueAJour->SetCaption(QString::fromStdString(m.TexteAJour()));
  CheckBoxQueModifies->SetCoche(m.ModifiesVisibles);
  CheckBoxQueAJour->SetCoche(m.AJourVisibles);
  // The summary gives the number of modified timetables of every kind, not only of the one
  // displayed.
  for (std::size_t k = 0; k < LabelsNombres.size(); ++k) LabelsNombres[k]->setText(QString::number(m.Compteurs[k].Modifies));
  // From here the sort columns, the rows and the selection are written by code; their events must
  // not come back as user actions.
  Ecriture = true;
  const std::vector<TColonnePublication> colonnes = m.Colonnes();
  // The columns are recreated only when their number differs from the model's; otherwise the
  // existing ones and their painters stay.
  if (ListeEmplois->NombreColonnesNommees() != static_cast<int>(colonnes.size())) DefinirColonnes();
  ListeEmplois->SetColonneTri(1, m.ColonneTri1);
  ListeEmplois->SetColonneTri(2, m.ColonneTri2);
  // The rows must exist before EcrireSelection can select them.
  ListeEmplois->InitialiserLignes(static_cast<int>(m.Lignes.size()), 0, 0);
  EcrireSelection();
  ListeEmplois->LibelleExtraction.SetCaption(QString::number(m.Lignes.size()));
  Ecriture = false;
  BtnSupprimerSelection->SetEnabled(m.SupprimerActif);
  BtnGenererSelection->SetEnabled(m.GenererSelectionActif);
  BtnMajTousLesZozs->SetEnabled(m.MajTousActif);
  BtnVisualiser->SetEnabled(m.VisualiserActif);
  ListeEmplois->Invalidate();
  update();
}

void TFicheHTML::EcrireSelection() {
  ListeEmplois->ViderSelection();
  for (std::size_t l : Etat->LignesSelectionnees()) ListeEmplois->SelectionnerLigne(static_cast<int>(l + 1));
}

// Finds the title through the displayed column's name, so it stays right wherever the column is
// placed. A name the model does not have is left unpainted.
void TFicheHTML::PeindreTitre(TZoKCustomList* liste, int colonne, TRect& rect) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  // The painter counts columns from 0, GetNomColonneAffichee from 1.
  const std::string nom = ListeEmplois->GetNomColonneAffichee(colonne + 1);
  const std::vector<TColonnePublication> colonnes = Etat->Colonnes();
  const auto c = std::ranges::find_if(colonnes, [&](const TColonnePublication& k) { return nom == k.Nom; });
  if (c == colonnes.end()) return;
  // The bold font and the colours are undone by restore(), so they do not carry over to the cells
  // painted next with the same painter.
  p->save();
  p->fillRect(VersQRect(rect), VersQColor(liste->FixedColor()));
  p->setBrush(VersQColor(liste->FixedColor()));
  p->setPen(VersQColor(liste->CouleurTexteFixe()));
  QFont f = p->font();
  f.setBold(true);
  p->setFont(f);
  const std::string titre = *c->CleTitre == '\0' ? TexteRessource(RS_NomGrilleHTML) : TraduireOuCle(c->CleTitre);
  DessinerTexteCellule(*p, rect, 4, 0, QString::fromStdString(titre), DT_VCENTER | DT_SINGLELINE);
  p->restore();
}

void TFicheHTML::PeindreCellule(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState etat, TRect& rect) {
  QPainter* p = liste->Canevas();
  const int rangLigne = ligne - liste->FixedRows();
  // Skips the title row and any row beyond the model's lines. The sign is tested before the
  // conversion to size_t, which would turn a negative rank into a huge one.
  if (p == nullptr || rangLigne < 0 || static_cast<std::size_t>(rangLigne) >= Etat->Lignes.size()) return;
  const auto position = static_cast<std::size_t>(rangLigne);
  const std::string nom = ListeEmplois->GetNomColonneAffichee(colonne + 1);
  p->save();
  // Modified timetables are written in red, except on a selected row, which keeps the pen the list
  // has set.
  if (Etat->Ligne(position).Modifie && (etat & gdSelected) == 0) p->setPen(VersQColor(ficheHTMLRouge));
  DessinerTexteCellule(*p, rect, 4, 0, QString::fromStdString(Etat->TexteCellule(position, nom)),
                       DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  p->restore();
}

void TFicheHTML::PageControlChange() {
  if (Ecriture) return;
  const int onglet = PageControl->TabIndex();
  // A position outside the tabs, such as -1 when none is active, has no kind to look up.
  if (onglet < 0 || onglet >= static_cast<int>(DossiersOnglets.size())) return;
  Transmettre([&](TModelePublicationHTML& m) { m.ChangerDossier(DossiersOnglets[static_cast<std::size_t>(onglet)]); });
}

// The box's own state is not read: the model flips its filter and Afficher then writes the result
// to the box.
void TFicheHTML::CheckBoxQueModifiesClick() {
  if (!Ecriture) Transmettre([](TModelePublicationHTML& m) { m.BasculerModifies(); });
}

void TFicheHTML::CheckBoxQueAJourClick() {
  if (!Ecriture) Transmettre([](TModelePublicationHTML& m) { m.BasculerAJour(); });
}

// Passes the selection to the model and updates only the two buttons that depend on it. A full
// Afficher would reset the rows and rewrite the selection while the user is still making it.
void TFicheHTML::ListeSurSelection() {
  if (Ecriture) return;
  std::vector<std::size_t> lignes;
  for (int i = 1; i <= ListeEmplois->NombreLignesSelectionnees(); ++i) {
    const std::uint32_t l = ListeEmplois->LigneSelectionnee(i);
    if (l >= 1) lignes.push_back(l - 1);
  }
  Etat->ChangerSelection(lignes);
  BtnSupprimerSelection->SetEnabled(Etat->SupprimerActif);
  BtnGenererSelection->SetEnabled(Etat->GenererSelectionActif);
}

void TFicheHTML::ListeSurTrierColonnes() {
  if (Ecriture) return;
  // Read before the model is called, because Afficher writes the model's own sort columns back
  // into the list.
  const std::string c1 = ListeEmplois->GetColonneTri(1), c2 = ListeEmplois->GetColonneTri(2);
  Transmettre([&](TModelePublicationHTML& m) { m.Trier(c1, c2); });
}

// No lines are passed: the model already holds the selection from ListeSurSelection. The same goes
// for BtnGenererSelectionClick.
void TFicheHTML::BtnSupprimerSelectionClick() {
  Transmettre([](TModelePublicationHTML& m) { m.SupprimerSelection(); });
}

void TFicheHTML::BtnGenererSelectionClick() {
  Transmettre([](TModelePublicationHTML& m) { m.GenererSelection(); });
}

void TFicheHTML::BtnMajTousLesZozsClick() {
  Transmettre([](TModelePublicationHTML& m) { m.MettreAJourTout(); });
}

// Called directly, without Transmettre, so nothing is redrawn afterwards.
void TFicheHTML::BtnVisualiserClick() { Etat->Visualiser(); }

void TFicheHTML::BtnRepertoireClick() { Etat->ModifierRepertoire(); }

void TFicheHTML::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  // Refreshes at the first display only; later show events leave the list as it is.
  if (Montree) return;
  Montree = true;
  Afficher();
}

// ---- What the window asks of the program

void TFicheHTML::RepublierGrille(const TCodeGrillePubliee& code, const std::string& texte) {
  // Only the councils' grids need a session, looked up by the grid's resource. Other kinds, or an
  // environment without a Session function, pass null.
  const ISessionConseilsImp* session =
      code.Genre == PublicationConseils && Environnement.Session ? Environnement.Session(code.Ressource) : nullptr;
  TCiblePublicationHTMLEmploi::RepublierGrille(Environnement.Base, Etat->Site(), Noms, code, texte, session);
}

// Returns null when there is no kit context, so the caller must accept working without a progress
// display. The second argument is ignored.
IProgressionImpression* TFicheHTML::OuvrirPatience(const std::string& texte, std::uint32_t) {
  if (ContexteKit() == nullptr) return nullptr;
  return Patience->Ouvrir(this, nullptr, OptionsPatienceJauge, texte);
}

void TFicheHTML::FermerPatience() { Patience->Fermer(); }

// The environment's own function comes first; otherwise the desktop opens the file. fromLocalFile
// escapes characters such as '#' that would otherwise cut the path. Whether the opening succeeded
// is not reported.
void TFicheHTML::OuvrirPage(const std::string& chemin) {
  if (Environnement.OuvrirPage) Environnement.OuvrirPage(chemin);
  else (void)QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(chemin)));
}

// Without a function in the environment, the HTML page of the preferences is opened through the
// application. Nothing happens if that is not the graphical client.
void TFicheHTML::ModifierPreferences() {
  if (Environnement.ModifierPreferences) {
    Environnement.ModifierPreferences();
  } else if (auto* a = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(ApplicationExistante())) {
    a->ModifierParametre(0, "PREF", "HTML");
  }
}

// Answers 0.0 when the environment cannot give a date.
double TFicheHTML::DerniereModificationConseils(std::uint32_t session) const {
  return Environnement.DerniereModificationConseils ? Environnement.DerniereModificationConseils(session) : 0.0;
}

// Answers false only when the window could not be shown for lack of a folder, and true once it has
// been, however the user closed it.
bool ExecuterFicheHTML(TNetBase* base) {
  TEnvironnementFicheHTML e = EnvironnementFicheHTMLCourant(base);
  std::error_code erreur;
  // The overload with an error code returns false for a missing or unreadable path instead of
  // throwing, so such a case ends in the message too.
  if (e.Dossier.empty() || !std::filesystem::is_directory(e.Dossier, erreur)) {
    (void)AfficherMessageDonnees(base != nullptr ? base->Contexte() : nullptr,
                                 Formater(TexteRessource(RS_RepertoireIntrouvable), {e.Dossier}), GenreMessageInformation,
                                 BoutonsMessageOk, TexteRessource(RS_GestionImpossible));
    return false;
  }
  // The environment is moved only here, after the message above has used its folder.
  TFicheHTML* fiche = TFicheHTML::Creer(std::move(e));
  (void)fiche->Executer();
  // The window is only hidden when closed, so it is deleted here once the modal display is over.
  delete fiche;
  return true;
}

}  // namespace brevanor
