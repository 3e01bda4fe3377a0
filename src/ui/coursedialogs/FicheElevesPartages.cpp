/*
 * Lets the user settle students who belong to two class parts at once: the left list shows pairs
 * of parts under class rows, the right list the students of the chosen pair. The window keeps
 * little state of its own: `Paire` is the chosen row, and pairs, links and memberships live in the
 * `TElevesPartages` model. A click changes the model, then both lists are resized and repainted
 * from it and the validation button follows. Validation ends with `ModalResult` 1; another end
 * switches off management by students, unless the base is only consulted.
 * `VerifierPartiesElevesEnCommun` is the entry point that builds the model and runs the window.
 */
#include "ui/coursedialogs/FicheElevesPartages.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <memory>

#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/ElevesRecherche.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// Sizes are in pixels. The two lists take 424 + 344 of the 780 of width, which leaves a gap of 12
// between them; the student list is placed from the right edge, so widening the window widens the
// gap.
constexpr int epLargeur = 780, epHauteur = 474, epHauteurLigne = 20;
constexpr int epLargeurParties = 424, epLargeurEleves = 344, epHauteurTitre = 24, epHauteurListe = 303;
constexpr int epHautListes = 104, epHauteurPanneauListes = 337;
constexpr int epLargeurBoutons = 206, epHauteurBoutons = 32;
// The explanation lines, 18 pixels apart; pictures beside the first, third and fifth.
constexpr int epHautLignes = 10, epEcartLignes = 18, epEcartImage = 12;
// The marker of a part's partition colour.
constexpr int epMarqueX = 10, epMarqueY = 5, epMarqueL = 5, epMarqueH = 7, epRetraitNom = 18;

QString epTexte(const std::string& t) { return QString::fromStdString(t); }
QString epCle(const char* cle) { return epTexte(TraduireOuCle(cle)); }

// Parallel to `epNoms`, `epRangs` and the `Lignes` labels: one index names the same line in all
// four. Index 3 is the continuation of the third line, so the fourth and fifth lines sit at
// indexes 4 and 5.
constexpr const char* epCles[6] = {"FicPartieElevesEnCommunPremiereLigne",  "FicPartieElevesEnCommunDeuxiemeLigne",
                                   "FicPartieElevesEnCommunTroisiemeLigne", "FicPartieElevesEnCommunTroisiemeLigneSuite",
                                   "FicPartieElevesEnCommunQuatriemeLigne", "FicPartieElevesEnCommunCinquiemeLigne"};
constexpr const char* epNoms[6] = {"PremiereLigne",       "DeuxiemeLigne",  "TroisiemeLigne",
                                   "TroisiemeLigneSuite", "QuatriemeLigne", "CinquiemeLigne"};
// The row of each line (the continuation shares the third's).
constexpr int epRangs[6] = {0, 1, 2, 2, 3, 4};

// Centres the picture in the cell at its own size, without scaling: a picture 16 wide in a cell 60
// wide starts 22 pixels from the left. A null picture leaves the cell as it was painted.
void epImageCentree(QPainter& p, const TRect& r, const QImage& image) {
  if (image.isNull()) return;
  p.drawImage(QPoint(r.Left + (r.Largeur() - image.width()) / 2, r.Top + (r.Hauteur() - image.height()) / 2), image);
}

// Gives "<class> partition part". The class comes first because the caller shows the two parts of
// a pair in separate columns, and each name has to read on its own.
std::string epNomPartie(TNetBase* base, std::uint32_t classe, std::uint32_t partition, std::uint32_t partie) {
  return "<" + TAccesClasses::GetNom(base, classe) + "> " + TPartition::GetNomFormate(base, partition, 0) + " " +
         TAccesPartiesDeClasse::GetNomFormate(base, partie, 0);
}

// Common set-up of both lists: no fixed column and one fixed row for the titles. The painters and
// mouse handlers subtract `FixedRows()` from a grid row to get an index from 0, so grid row 1 is
// entry 0 and the title row gives -1. The list belongs to its Qt parent.
TBVSkinListe* epListe(QWidget* parent, const char* nom, bool modification) {
  auto* l = new TBVSkinListe(parent);
  l->setObjectName(nom);
  l->SetScrollBars(ssVertical);
  l->SetFixedCols(0);
  l->SetFixedRows(1);
  l->SetZoKOptions(modification ? AvecModification : 0);
  TZoKStringList* interne = l->ListeInterne();
  interne->Editable = false;
  interne->SetDefaultRowHeight(epHauteurLigne);
  return l;
}

}  // namespace

// The two callbacks are what `BoutonValiderClick` hands to the model, which can so talk to the
// user without knowing the window. `Question` answers true for Yes alone; any other way out of the
// message counts as a refusal.
TFichePartieElevesEnCommun::TFichePartieElevesEnCommun(TNetBase* base, TElevesPartages& modele, QWidget* owner)
    : TBVSkinFormArrondie(owner), Base(base), Modele(modele) {
  Question = [](const std::string& texte) { return AfficherMessage(true, texte, {}, 3, MDBYes | MDBNo) == mrYes; };
  Informer = [](const std::string& texte) { (void)AfficherMessage(true, texte, {}, 5, MDBOk); };
}

// The callback that runs `FormCreate` is registered before the window is made, since the widgets
// are built there and not in the constructor. The window is created without an owner, so the
// caller must delete it.
TFichePartieElevesEnCommun* TFichePartieElevesEnCommun::Creer(TNetBase* base, TElevesPartages& modele) {
  EnregistrerConstructeurFenetreArrondie("TFichePartieElevesEnCommun", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFichePartieElevesEnCommun*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFichePartieElevesEnCommun>(base, modele);
}

// The order matters: the pictures come before the labels placed by their widths, and the lists,
// titles and buttons before the first fill at the end, which uses them all.
void TFichePartieElevesEnCommun::FormCreate() {
  setObjectName("FichePartieElevesEnCommun");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption("  " + epCle("FicPartieElevesEnCommunTitre"));
  SetClientWidth(epLargeur);
  SetClientHeight(epHauteur);
  LienEntrePartie = ImageParNom("LienEntrePartie");
  LienEntrePartieSelection = ImageParNom("LienEntrePartieSelction");
  CocheVerte = ImageParNom("COCHEVERTE");
  Bonhomme = ImageParNom("BONHOMME");
  const QMargins m = contentsMargins();

  for (std::size_t i = 0; i < Lignes.size(); ++i) {
    auto* l = new TBVLabel(this);
    l->setObjectName(epNoms[i]);
    l->SetCaption((i == 4 ? QString("  ") : QString()) + epCle(epCles[i]));
    l->SetAutoSize(true);
    l->adjustSize();
    // Centres the label on its row whatever the font height. For row 2 and a label 14 high, the
    // top is 10 + 36 - 7 + 6 = 45 below the margin, and the middle is at 52.
    l->move(m.left() + 8, m.top() + epHautLignes + epRangs[i] * epEcartLignes - l->height() / 2 + 6);
    Lignes[i] = l;
  }
  // The continuation of the third line follows the link picture.
  Lignes[3]->move(Lignes[2]->geometry().right() + 1 + 14 + LienEntrePartie.width(), Lignes[2]->y());
  // The full stop after a picture is a label of its own, because the picture is painted between
  // the text and the stop. `ApresImage` places it with the same gap that `paintEvent` uses for the
  // picture.
  const auto point = [this](const char* nom) {
    auto* l = new TBVLabel(this);
    l->setObjectName(nom);
    l->SetCaption(".");
    l->SetAutoSize(true);
    l->adjustSize();
    return l;
  };
  PremiereLignePoint = point("PremiereLignePoint");
  CinquiemeLignepoint = point("CinquiemeLignepoint");
  PremiereLignePoint->move(ApresImage(Lignes[0], Bonhomme), Lignes[0]->y());
  CinquiemeLignepoint->move(ApresImage(Lignes[5], Bonhomme), Lignes[5]->y());

  PanelAffichageListe = new TBVSkinPanel(this);
  PanelAffichageListe->setObjectName("PanelAffichageListe");
  PanelAffichageListe->SetBevelOuter(bvNone);
  PanelAffichageListe->setGeometry(m.left(), m.top() + epHautListes, epLargeur, epHauteurPanneauListes);
  const auto titre = [this](const char* nom) {
    auto* t = new TBVSkinPanelTitre(PanelAffichageListe);
    t->setObjectName(nom);
    t->SetTypeTitre(TT_Principal);
    t->SetVertAutoSize(false);
    return t;
  };
  TitreListeDePartie = titre("TitreListeDePartie");
  TitreListeDePartie->SetCaption("  " + epCle("FicPartieElevesEnCommunListeDePartie"));
  TitreListeDePartie->setGeometry(0, 0, epLargeurParties, epHauteurTitre);
  TitreEleveConcerne = titre("TitreEleveConcerne");
  TitreEleveConcerne->setGeometry(epLargeur - epLargeurEleves, 0, epLargeurEleves, epHauteurTitre);

  ListeDeParties = epListe(PanelAffichageListe, "ListeDeParties", true);
  ListeDeParties->setGeometry(0, epHauteurTitre, epLargeurParties, epHauteurListe);
  const TPeintreCellule partie = [this](TZoKCustomList* l, int c, int r, TListZoKDrawState e, TRect& rect) {
    PeindrePartie(l, c, r, e, rect);
  };
  const TPeintreCellule titreParties = [this](TZoKCustomList* l, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreTitre(l, c, r, rect, false);
  };
  // The names "1", "2" and "3" are what the mouse handlers compare with `NomColonneEnX`, while the
  // painters receive an index from 0: the link column is "2" for a click and 1 for painting.
  // Changing a name here breaks the clicks without any compile error.
  ListeDeParties->AjouterColonne("1", 178, {}, {}, partie, {}, titreParties);
  ListeDeParties->AjouterColonne("2", 60, {}, {}, partie, {}, titreParties);
  ListeDeParties->AjouterColonne("3", 178, {}, {}, partie, {}, titreParties);
  // A class row is never selected.
  ListeDeParties->SurRequeteSelection = [this](QWidget*, TListCoord c) {
    // The title row gives a negative `n` and is refused before the model is indexed.
    const int n = c.Y - ListeDeParties->FixedRows();
    return n >= 0 && n < static_cast<int>(Modele.Paires_().size()) && !Modele.Paires_()[static_cast<std::size_t>(n)].EstClasse();
  };
  // The double-click event carries no position, so the place of the last press is kept for it.
  ListeDeParties->OnMouseDown = [this](QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    DernierX = x;
    DernierY = y;
  };
  ListeDeParties->OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton == Qt::LeftButton) ProtegerGestionnaire([&] { ListeDePartiesMouseUp(x, y, false); });
  };
  ListeDeParties->OnDblClick = [this](QWidget*) {
    ProtegerGestionnaire([&] { ListeDePartiesMouseUp(DernierX, DernierY, true); });
  };

  ListeEleves = epListe(PanelAffichageListe, "ListeEleves", false);
  ListeEleves->setGeometry(epLargeur - epLargeurEleves, epHauteurTitre, epLargeurEleves, epHauteurListe);
  const TPeintreCellule eleve = [this](TZoKCustomList* l, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreEleve(l, c, r, rect);
  };
  const TPeintreCellule titreEleves = [this](TZoKCustomList* l, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreTitre(l, c, r, rect, true);
  };
  // The names "2" and "3" decide in `ListeElevesMouseUp` which part a click concerns; the painters
  // see these columns as 1 and 2.
  ListeEleves->AjouterColonne("1", 140, {}, {}, eleve, {}, titreEleves);
  ListeEleves->AjouterColonne("2", 98, {}, {}, eleve, {}, titreEleves);
  ListeEleves->AjouterColonne("3", 98, {}, {}, eleve, {}, titreEleves);
  // No row is ever selected here: a click acts on the cell under the mouse, so the handler works
  // from the position and not from a selection.
  ListeEleves->SurRequeteSelection = [](QWidget*, TListCoord) { return false; };
  ListeEleves->OnMouseUp = [this](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int x, int y) {
    if (bouton == Qt::LeftButton) ProtegerGestionnaire([&] { ListeElevesMouseUp(x, y); });
  };

  PanelAffichageBouton = new TBVSkinPanel(this);
  PanelAffichageBouton->setObjectName("PanelAffichageBouton");
  PanelAffichageBouton->SetBevelOuter(bvNone);
  PanelAffichageBouton->setGeometry(m.left() + epLargeur - epLargeurBoutons, m.top() + epHauteur - epHauteurBoutons - 2,
                                    epLargeurBoutons, epHauteurBoutons);
  const auto bouton = [this](const char* nom, const char* cle, int x) {
    auto* b = new TBVbsSkinButton(PanelAffichageBouton);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(epCle(cle));
    b->setGeometry(x, 3, 75, 26);
    return b;
  };
  // Annuler runs from x = 32 to 107 and Valider from 123 to 198 in the 206 of the panel: 16 pixels
  // between them and 8 at the right.
  BoutonAnnuler = bouton("BoutonAnnuler", "WinConstAnnuler", epLargeurBoutons - 2 * 75 - 24);
  BoutonAnnuler->Cancel = true;
  // Goes through `close()` so that `closeEvent` does the same work as for the window's own closing
  // button.
  BoutonAnnuler->OnClick = [this](QWidget*) {
    ModalResult = 2;
    close();
  };
  BoutonValider = bouton("BoutonValider", "WinConstValider", epLargeurBoutons - 75 - 8);
  BoutonValider->setEnabled(false);
  BoutonValider->OnClick = [this](QWidget*) { ProtegerGestionnaire([&] { BoutonValiderClick(); }); };

  // Must come after `BoutonValider` is made, as it sets the button's state from the model; the
  // disabled state given above is only a starting value.
  InitialiserAffichageListeDePartiesEleveEnCommun();
  // The first pair (after its class row) is shown.
  ChoisirPaire(1);
}

// Gives the x just after a picture that follows the label. `QRect::right()` is the last pixel
// inside, hence the + 1: a label at 8, 200 wide, has its right at 207, so a picture 16 wide starts
// at 220 and this answers 236.
int TFichePartieElevesEnCommun::ApresImage(const TBVLabel* ligne, const QImage& image) const {
  return ligne->geometry().right() + 1 + epEcartImage + image.width();
}

// The base class paints first, otherwise its background would cover the pictures. They are drawn
// on the window itself, in the gaps left between the labels, and centred on the height of their
// line.
void TFichePartieElevesEnCommun::paintEvent(QPaintEvent* e) {
  TBVSkinFormArrondie::paintEvent(e);
  QPainter p(this);
  const auto dessiner = [&](const TBVLabel* ligne, const QImage& image) {
    if (ligne == nullptr || image.isNull()) return;
    const QRect g = ligne->geometry();
    p.drawImage(QPoint(g.right() + 1 + epEcartImage, g.center().y() - image.height() / 2), image);
  };
  dessiner(Lignes[0], Bonhomme);
  dessiner(Lignes[5], Bonhomme);
  dessiner(Lignes[2], LienEntrePartie);
}

// A result other than 1 becomes 2, so closing by the window's button and by Annuler look the same
// to the caller. The test on 1 keeps a validated window from undoing the management by students.
void TFichePartieElevesEnCommun::closeEvent(QCloseEvent* e) {
  if (ModalResult != 1) {
    ModalResult = 2;
    // Closed without validation: management by students goes off again (never on a base
    // only consulted).
    if (!Modele.LectureSeule) (void)DesactiverGestionParEleves(Base);
  }
  TBVSkinFormArrondie::closeEvent(e);
}

// To be called after each change of the model: a link or a membership can change both the marks of
// the pairs and whether validation is possible. The row count includes the class rows, which are
// entries of `Paires_()` too.
void TFichePartieElevesEnCommun::InitialiserAffichageListeDePartiesEleveEnCommun() {
  ListeDeParties->SetRowCount(ListeDeParties->FixedRows() + static_cast<int>(Modele.Paires_().size()));
  BoutonValider->setEnabled(Modele.ValidationPossible());
  ListeDeParties->Invalidate();
}

// Shows the students of `Paire`, which must be set first. The title ends with the model's count
// and the number of rows: a count of 2 with five rows reads " : 2/5". The repaint also renews the
// column titles, which carry the names of the pair's two parts.
void TFichePartieElevesEnCommun::InitialiserAffichageListeEleveEnCommun() {
  const std::vector<std::size_t> lignes = Modele.ElevesDePaire(Paire);
  TitreEleveConcerne->SetCaption(epTexte("  " + TraduireOuCle("FicPartieElevesEnCommunElevesConcernes") + " : " +
                                         std::to_string(Modele.NombreDansLesDeux(Paire)) + "/" +
                                         std::to_string(lignes.size())));
  ListeEleves->SetRowCount(ListeEleves->FixedRows() + static_cast<int>(lignes.size()));
  ListeEleves->Invalidate();
}

// `paire` is an index in `Paires_()` with the class rows counted, so the first pair of the first
// class is 1. An index out of range or on a class row changes nothing, and the previous choice
// stays. `Paire` is set before the refreshes because the painters and the student list read it.
void TFichePartieElevesEnCommun::ChoisirPaire(std::size_t paire) {
  if (paire >= Modele.Paires_().size() || Modele.Paires_()[paire].EstClasse()) return;
  Paire = paire;
  ListeDeParties->SelectionnerLigne(static_cast<int>(paire) + 1);  // the kit counts ranks from 1 below the fixed rows
  ListeDeParties->Invalidate();
  InitialiserAffichageListeEleveEnCommun();
}

// A click chooses the pair; a double click in the link column also toggles its link. The position
// is turned into a row again here because the click may fall on the title, on a class row or below
// the last row, which are all ignored.
void TFichePartieElevesEnCommun::ListeDePartiesMouseUp(int x, int y, bool doubleClic) {
  const TListCoord c = ListeDeParties->ListeInterne()->PositionCellule(x, y);
  const int n = c.Y - ListeDeParties->FixedRows();
  if (n < 0 || n >= static_cast<int>(Modele.Paires_().size())) return;
  const std::size_t paire = static_cast<std::size_t>(n);
  if (Modele.Paires_()[paire].EstClasse()) return;
  ChoisirPaire(paire);
  if (!doubleClic || ListeDeParties->NomColonneEnX(x) != "2") return;
  // A false answer means there is nothing new to show. Otherwise both lists are refreshed, the
  // students' ticks and the title count being read from the same model.
  if (Modele.BasculerLien(paire)) {
    InitialiserAffichageListeDePartiesEleveEnCommun();
    InitialiserAffichageListeEleveEnCommun();
  }
}

// A single click under one of the two parts toggles the student's membership of it; the name
// column does nothing.
void TFichePartieElevesEnCommun::ListeElevesMouseUp(int x, int y) {
  const TListCoord c = ListeEleves->ListeInterne()->PositionCellule(x, y);
  const int n = c.Y - ListeEleves->FixedRows();
  const std::vector<std::size_t> lignes = Modele.ElevesDePaire(Paire);
  if (n < 0 || n >= static_cast<int>(lignes.size())) return;
  const std::string colonne = ListeEleves->NomColonneEnX(x);
  if (colonne != "2" && colonne != "3") return;
  // `lignes` turns the displayed row into an index of the model's students: with {4, 7, 9}, a
  // click on the second student passes 7, not 1. The part is passed as its column number, 2 or 3.
  if (!Modele.BasculerAppartenance(lignes[static_cast<std::size_t>(n)], colonne == "2" ? 2 : 3)) return;
  InitialiserAffichageListeDePartiesEleveEnCommun();
  InitialiserAffichageListeEleveEnCommun();
}

// Serves both lists. The last two titles of the student list are not fixed texts but the names of
// the chosen pair's parts, so they change with `Paire`.
void TFichePartieElevesEnCommun::PeindreTitre(TZoKCustomList* liste, int colonne, int, TRect& rect, bool eleves) {
  QPainter* p = liste->Canevas();
  if (p == nullptr) return;
  std::string texte;
  if (!eleves) {
    const char* cles[3] = {"FicPartieElevesEnCommunPartie1", "FicPartieElevesEnCommunLien",
                           "FicPartieElevesEnCommunPartie2"};
    if (colonne >= 0 && colonne < 3) texte = TraduireOuCle(cles[colonne]);
  } else if (colonne == 0) {
    texte = TraduireOuCle("FicPartieElevesEnCommunEleves");
  } else if (Paire < Modele.Paires_().size() && (colonne == 1 || colonne == 2)) {
    const TPairePartage& paire = Modele.Paires_()[Paire];
    texte = TAccesPartiesDeClasse::GetNomFormate(Base, colonne == 1 ? paire.Partie1 : paire.Partie2, 0);
  }
  QFont gras = p->font();
  gras.setBold(true);
  p->setFont(gras);
  p->setPen(VersQColor(clWindowText));
  DessinerTexteCelluleSansFond(*p, rect, 0, 0, epTexte(texte), DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void TFichePartieElevesEnCommun::PeindrePartie(TZoKCustomList* liste, int colonne, int ligne, TListZoKDrawState,
                                              TRect& rect) {
  QPainter* p = liste->Canevas();
  const int n = ligne - ListeDeParties->FixedRows();
  if (p == nullptr || n < 0 || n >= static_cast<int>(Modele.Paires_().size())) return;
  const std::size_t rang = static_cast<std::size_t>(n);
  const TPairePartage& paire = Modele.Paires_()[rang];
  const QRect q = VersQRect(rect);
  // The highlight follows `Paire` and not the draw state given by the list, so a change of `Paire`
  // needs a repaint of the list to show.
  const bool choisie = rang == Paire;
  // A class row is a coloured band over all the columns, with its text in the first one alone.
  if (paire.EstClasse()) {
    p->fillRect(q, VersQColor(ListeDeParties->CouleurLegere()));
    if (colonne != 0) return;
    QFont gras = p->font();
    gras.setBold(true);
    p->setFont(gras);
    p->setPen(VersQColor(clWindowText));
    DessinerTexteCelluleSansFond(*p, rect, 3, 0,
                                 epTexte(TraduireOuCle("FicPartieElevesEnCommunClasse") + " <" +
                                         TAccesClasses::GetNom(Base, paire.Classe) + ">"),
                                 DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    return;
  }
  p->fillRect(q, choisie ? VersQColor(clHighlight) : QColor(Qt::white));
  // The middle column tells the state of the pair: the figure when there is no link, the link
  // picture when it is to be restored, nothing for another state. The link has a second picture
  // for the highlighted row.
  if (colonne == 1) {
    if (paire.Etat == PartageSansLien) epImageCentree(*p, rect, Bonhomme);
    else if (paire.Etat == PartageLienARetablir) epImageCentree(*p, rect, choisie ? LienEntrePartieSelection : LienEntrePartie);
    return;
  }
  const bool premiere = colonne == 0;
  const std::uint32_t partition = premiere ? paire.Partition1 : paire.Partition2;
  TypePartition article;
  const bool lue = TPartition::LireArticle(Base, partition, article);
  // `article` is looked at only when the read succeeded; a partition that cannot be read gets the
  // green mark, as does one without the second colour.
  const QColor marque = lue && article.CouleurParties == CouleurPartiesSeconde ? QColor(0xFF, 0x00, 0xFF) : QColor(0x00, 0xFF, 0x00);
  p->fillRect(QRect(q.left() + epMarqueX, q.top() + epMarqueY, epMarqueL, epMarqueH), marque);
  // Works on a copy, as `rect` belongs to the caller. The mark covers 10 to 15 from the left, so a
  // text starting at 18 clears it by 3 pixels.
  TRect texte = rect;
  texte.Left += epRetraitNom;
  p->setPen(choisie ? VersQColor(clHighlightText) : VersQColor(clWindowText));
  DessinerTexteCelluleSansFond(*p, texte, 0, 0,
                               epTexte(epNomPartie(Base, paire.Classe, partition, premiere ? paire.Partie1 : paire.Partie2)),
                               DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// The displayed row goes through `ElevesDePaire` to find the student, exactly as in
// `ListeElevesMouseUp`; the two must keep the same order or a click would change another student
// than the one shown.
void TFichePartieElevesEnCommun::PeindreEleve(TZoKCustomList* liste, int colonne, int ligne, TRect& rect) {
  QPainter* p = liste->Canevas();
  const std::vector<std::size_t> lignes = Modele.ElevesDePaire(Paire);
  const int n = ligne - ListeEleves->FixedRows();
  if (p == nullptr || n < 0 || n >= static_cast<int>(lignes.size())) return;
  const std::size_t rang = lignes[static_cast<std::size_t>(n)];
  const TElevePartage& e = Modele.Eleves_()[rang];
  p->fillRect(VersQRect(rect), Qt::white);
  if (colonne == 0) {
    const bool partage = e.Initiale == DansLesDeux;
    // Red marks a student who was in both parts at the start and whom the model does not yet give
    // in black. A student who was in one part from the start is black in all cases.
    p->setPen(!partage || Modele.EnNoir(rang) ? QColor(Qt::black) : QColor(Qt::red));
    DessinerTexteCelluleSansFond(*p, rect, 3, 0, epTexte(eleve::GetNomPrenom(Base, e.Eleve)),
                                 DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    return;
  }
  // Under each part the student is (still) in.
  const std::uint8_t bit = colonne == 1 ? DansPartie1 : DansPartie2;
  // Only students who started in both parts have a membership that counts here; for the others the
  // initial one is shown. One who started in the first part alone thus has a tick under the first
  // part whatever `Appartenance` holds.
  const std::uint8_t dans = e.Initiale == DansLesDeux ? e.Appartenance : e.Initiale;
  if ((dans & bit) != 0) epImageCentree(*p, rect, CocheVerte);
}

// The model does the work and talks to the user through the two callbacks. The possibility is
// tested again here, so the method does not rely on the button being disabled.
void TFichePartieElevesEnCommun::BoutonValiderClick() {
  if (!Modele.ValidationPossible()) return;
  if (!Modele.Valider(Question, Informer)) {
    // Refused and told: nothing was kept, the window stays open.
    InitialiserAffichageListeDePartiesEleveEnCommun();
    return;
  }
  // The result is set before the window is hidden, since it is what the modal run answers.
  // `hide()` sends no close event, unlike the `close()` of Annuler.
  ModalResult = 1;
  hide();
}

// Answers whether the window was needed, not whether the user validated: true comes back after a
// cancel too. The model is declared before the window, so it is destroyed after it and stays valid
// for the handlers.
bool VerifierPartiesElevesEnCommun(TNetBase* base) {
  TElevesPartages modele(base);
  if (!modele.FenetreNecessaire()) return false;
  // Set before the window runs because `closeEvent` reads it to decide whether it may write to the
  // base.
  modele.LectureSeule = DialogueEnConsultation(base);
  std::unique_ptr<TFichePartieElevesEnCommun> fiche(TFichePartieElevesEnCommun::Creer(base, modele));
  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    fiche->move(ecran->availableGeometry().center() - QPoint(fiche->width() / 2, fiche->height() / 2));
  // Applies the same rule as `closeEvent` to the modal result, so a window that ends otherwise
  // than by a close event is covered as well.
  if (fiche->Executer() != 1 && !modele.LectureSeule) (void)DesactiverGestionParEleves(base);
  return true;
}

}  // namespace brevanor
