/*
 * Shows the model's guardians in two columns with a meetings panel below, and sends the user's
 * clicks back to the model. Actualiser gives the model the selected students and the consultation
 * mode, then MontrerModele copies the result into the controls and ends with the layout:
 * RetaillerScrollBox sets the widths, PlacerBoutons the title lines, Disposer the heights. The
 * handlers have the change made by the model or a dialogue and then call Actualiser, so what is
 * displayed comes from the model again. The functions at the end lend the panel to a host through
 * one shared static state.
 */
#include "ui/sheets/students/ResponsablesEleve.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <utility>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Traduction.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/models/GenresAffichage.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/MessagesOptions.h"
#include "ui/sheets/CadreEnDialogue.h"
#include "ui/sheets/PretPanneau.h"
#include "ui/sheets/students/CadreIdentiteResponsable.h"
#include "ui/sheets/students/VisualisationResponsable.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_rseSansResponsable{"FicAffInfosEleveResp_RS_PasDeResponsable",
                                                   "Pas de responsable défini."};
constexpr TChaineDeRessource RS_rseSMS{"FicAffInfosEleveResp_RS_AcceptentSMS", "acceptent de recevoir des SMS"};
constexpr TChaineDeRessource RS_rseDestinataires{"FicAffInfosEleveResp_RS_Destinataires",
                                                 "destinataires des courriers liés aux rencontres parents/élèves"};
constexpr TChaineDeRessource RS_rseRepercussion{"FicAffInfosEleveResp_RS_Repercussion", "Également responsable de :"};
constexpr TChaineDeRessource RS_rseMultiRencontres{
    "FicAffInfosEleveResp_RS_MultiRencontres",
    "Les responsables des élèves sélectionnés souhaitent avoir des convocations séparées."};
constexpr TChaineDeRessource RS_rseHintEffacer{"FicAffInfosEleveResp_RS_HintEffacer",
                                               "Supprimer ce responsable pour cet élève"};
constexpr TChaineDeRessource RS_rseHintDupliquer1{
    "FicAffInfosEleveResp_RS_HintDupliquer1",
    "Ajouter un responsable, ayant le même nom et la même adresse que le deuxième responsable de cet élève"};
constexpr TChaineDeRessource RS_rseHintDupliquer2{
    "FicAffInfosEleveResp_RS_HintDupliquer2",
    "Ajouter un responsable, ayant le même nom et la même adresse que le premier responsable de cet élève"};
constexpr TChaineDeRessource RS_rseHintVisualisation{"FicAffInfosEleveResp_RS_HintVisualisation",
                                                     "Modifier les coordonnées de ce responsable"};
constexpr TChaineDeRessource RS_rseTitreDialogue{"FicAffInfosEleveResp_RS_TitreDialogue",
                                                 "Rencontres Parents/Professeurs"};

// In pixels: a line, a label, a square button, the gap between blocks and the small margin. The
// worked figures in the layout methods below come from these values.
constexpr int rseLigne = 20, rseHauteurLibelle = 16, rseTailleBouton = 18, rseEcart = 6, rseMarge = 3;

QString rseQ(const std::string& s) { return QString::fromStdString(s); }
QString rseTexte(const TChaineDeRessource& r) { return rseQ(TexteRessource(r)); }

QWidget* rsePanneau(QWidget* parent, const QString& nom) {
  auto* p = new QWidget(parent);
  p->setObjectName(nom);
  return p;
}

TBVLabel* rseLibelle(QWidget* parent, const QString& nom, bool gras = false) {
  auto* l = new TBVLabel(parent);
  l->setObjectName(nom);
  if (gras) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

TBVFlatBoutonImage* rseBouton(QWidget* parent, const QString& nom, const char* image) {
  auto* b = new TBVFlatBoutonImage(parent);
  b->setObjectName(nom);
  b->ChargerImageBouton(image);
  b->resize(rseTailleBouton, rseTailleBouton);
  return b;
}

TBVSkinCheckBox* rseCase(QWidget* parent, const QString& nom, const TChaineDeRessource& texte, int tag) {
  auto* c = new TBVSkinCheckBox(parent);
  c->setObjectName(nom);
  c->SetCaption(rseTexte(texte));
  c->setProperty("Tag", tag);
  return c;
}

// State 2 is grayed, 1 checked, and the rest unchecked; CheckBoxMultiRespMouseUp makes the same
// conversion the other way, so the two must change together.
void rseMontrerCase(TBVSkinCheckBox* c, const TCaseResponsablesEleve& e) {
  c->AllowGrayed = e.GrisAutorise;
  c->SetEtat(e.Etat == 2 ? cbGrayed : e.Etat == 1 ? cbChecked : cbUnchecked);
}

// The program's window state.
using TEtatResponsablesEleve = TPretPanneau<IContexteResponsablesEleve>;
// Built at the first call and shared by the hosting functions at the end, which is what limits the
// program to one hosted window.
TEtatResponsablesEleve& rseEtat() {
  static TEtatResponsablesEleve etat;
  return etat;
}

}  // namespace

// Any answer other than Yes counts as a refusal.
bool IContexteResponsablesEleve::Question(const std::string& texte) {
  return AfficherMessage(true, texte, {}, 1, MDBYes | MDBNo) == mrYes;
}

// ---- Creation ----------------------------------------------------------------------------------

TFicheAffichageInfosEleveResp::TFicheAffichageInfosEleveResp(IContexteResponsablesEleve& contexte, QWidget* parent)
    : QWidget(parent), Contexte(contexte), LeModele(std::make_unique<TModeleResponsablesEleve>(contexte.Base())) {
  // The model is already built here, by the initializer list; FormCreate needs it, since it hands
  // the model's Infos to the view frames.
  setObjectName("FicheAffichageInfosEleveResp");
  FormCreate();
}

TFicheAffichageInfosEleveResp::~TFicheAffichageInfosEleveResp() = default;

// Makes the controls once, without data: texts that depend on the students, visibility and final
// positions come with the first Actualiser.
void TFicheAffichageInfosEleveResp::FormCreate() {
  resize(660, 480);
  PanelInfosEleveResp = new TZoKPanel(this);
  PanelInfosEleveResp->setObjectName("PanelInfosEleveResp");
  PanelInfosEleveResp->SetBevelOuter(bvNone);
  PanelInfosEleveResp->setGeometry(rect());
  // From here a resize of the panel runs RetaillerScrollBox, which uses controls made further
  // down; nothing may resize the panel before the end of this method.
  PanelInfosEleveResp->installEventFilter(this);
  ScrollBoxEleveResp = new TBVbsSkinScrollBox(PanelInfosEleveResp);
  ScrollBoxEleveResp->setObjectName("ScrollBoxEleveResp");
  ScrollBoxEleveResp->setFrameShape(QFrame::NoFrame);
  // No horizontal bar is needed: RetaillerScrollBox derives the column width from the box, so that
  // both columns fit in it.
  ScrollBoxEleveResp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Made without a parent because setWidget, just below, gives it to the scroll box, which then
  // owns it.
  ContenuEleveResp = rsePanneau(nullptr, "ContenuEleveResp");
  ScrollBoxEleveResp->setWidget(ContenuEleveResp);
  // The content keeps the size that Disposer gives it, and the vertical scrolling range follows
  // from that size.
  ScrollBoxEleveResp->setWidgetResizable(false);
  PanelEleveResp = rsePanneau(ContenuEleveResp, "PanelEleveResp");
  TNetBase* base = Contexte.Base();
  for (std::size_t n = 0; n < 2; ++n) {
    // Object names count from 1 while the arrays count from 0: column 0 holds "TitreResp1".
    const QString k = QString::number(n + 1);
    QWidget* colonne = ZoKPanelResp[n] = rsePanneau(PanelEleveResp, "ZoKPanelResp" + k);
    PanelTitre[n] = rsePanneau(colonne, "PanelTitre" + k);
    TitreResp[n] = rseLibelle(PanelTitre[n], "TitreResp" + k, true);
    BtnEffacerResponsable[n] = rseBouton(PanelTitre[n], "BtnEffacerResponsable" + k, "Corbeille");
    BtnEffacerResponsable[n]->setToolTip(rseTexte(RS_rseHintEffacer));
    BtnSaisir2eConjoint[n] = rseBouton(PanelTitre[n], "BtnSaisir2eConjoint" + k, "Duplication");
    // The hint names the other guardian as the source: the button of column 0 speaks of the second
    // guardian, that of column 1 of the first.
    BtnSaisir2eConjoint[n]->setToolTip(rseTexte(n == 0 ? RS_rseHintDupliquer1 : RS_rseHintDupliquer2));
    BtnSaisirResponsable[n] = rseBouton(PanelTitre[n], "BtnSaisirResponsable" + k, "Crayon");
    PanelInfoResp[n] = rsePanneau(colonne, "PanelInfoResp" + k);
    LabelPasDeResp[n] = rseLibelle(PanelInfoResp[n], "LabelPasDeResp" + k);
    LabelPasDeResp[n]->setText(rseTexte(RS_rseSansResponsable));
    LabelPasDeResp[n]->installEventFilter(this);
    // The frame works on the model's own Infos[n] through a borrowed pointer, so an edit started
    // from the frame and one started from the buttons above act on the same object.
    Visualisation[n] = new TBVSkinVisualisationResponsable(PanelInfoResp[n], base, false, LeModele->Infos[n].get());
    Visualisation[n]->setObjectName("VisualisationResponsable" + k);
    // Must be set before the first Charger, which reads the Tag to tell the model whether it shows
    // the first or the second guardian.
    Visualisation[n]->Tag = static_cast<int>(n);
    if (n == 1) Visualisation[n]->SetHintEdition(rseTexte(RS_rseHintVisualisation));
    PanelMultiResp[n] = rsePanneau(colonne, "PanelMultiResp" + k);
    // The Tag is the group number that AppliquerCase receives: 0 and 1 for the SMS boxes by
    // column, 2 and 3 for the meeting letters. The separate meetings box has its own constant,
    // GroupeRencontresSeparees.
    CheckBoxMultiRespSMS[n] = rseCase(PanelMultiResp[n], "CheckBoxMultiRespSMS" + k, RS_rseSMS, static_cast<int>(n));
    CheckBoxMultiRespDestinataire[n] = rseCase(PanelMultiResp[n], "CheckBoxMultiRespDestinataire" + k,
                                               RS_rseDestinataires, static_cast<int>(2 + n));
    PanelRepercussion[n] = rsePanneau(colonne, "PanelRepercussion" + k);
    LabelRepercussion[n] = rseLibelle(PanelRepercussion[n], "LabelRepercussion" + k);
    LabelRepercussion[n]->setText(rseTexte(RS_rseRepercussion));
    for (std::size_t e = 0; e < 3; ++e)
      LabelEnfant[n][e] = rseLibelle(PanelRepercussion[n], "LabelEnfant" + k + QString::number(e + 1));
    // n is captured by value: the handlers run long after the loop variable is gone.
    BtnEffacerResponsable[n]->OnClick = [this, n] { BtnEffacerResponsableClic(n); };
    BtnSaisir2eConjoint[n]->OnClick = [this, n] { BtnSaisir2eConjointClic(n); };
    BtnSaisirResponsable[n]->OnClick = [this, n] { BtnSaisirResponsableClic(n); };
    for (TBVSkinCheckBox* c : {CheckBoxMultiRespSMS[n], CheckBoxMultiRespDestinataire[n]})
      c->OnClick = [this, c](QWidget*) {
        // A click reported while MontrerModele fills the boxes is ignored, otherwise displaying a
        // state could write it back to the students.
        if (!EnAffichage) CheckBoxMultiRespMouseUp(c);
      };
  }
  PanelParentProfesseur = rsePanneau(ContenuEleveResp, "PanelParentProfesseur");
  LabelTitreRencontres = rseLibelle(PanelParentProfesseur, "LabelTitreRencontres", true);
  imgBtnSaisirRencontreParentProf = rseBouton(PanelParentProfesseur, "imgBtnSaisirRencontreParentProf", "Crayon");
  LabelRencontres = rseLibelle(PanelParentProfesseur, "LabelRencontres");
  // The filter turns a double click on this text into the same action as the pencil beside the
  // title.
  LabelRencontres->installEventFilter(this);
  CheckBoxMultiRencontres =
      rseCase(PanelParentProfesseur, "CheckBoxMultiRencontres", RS_rseMultiRencontres, GroupeRencontresSeparees);
  CheckBoxMultiRencontres->OnClick = [this](QWidget*) {
    if (!EnAffichage) CheckBoxMultiRespMouseUp(CheckBoxMultiRencontres);
  };
  imgBtnSaisirRencontreParentProf->OnClick = [this] { LabelRencontresDbClic(); };
}

// ---- Showing -----------------------------------------------------------------------------------

void TFicheAffichageInfosEleveResp::Actualiser() {
  // Read once, so that the panels and the model work with the same mode during the whole refresh.
  const bool consultation = Contexte.ModeConsultation();
  PanelInfosEleveResp->setEnabled(!consultation);
  PanelParentProfesseur->setEnabled(!consultation);
  const std::vector<std::uint32_t> eleves = Contexte.ElevesSelectionnes();
  // Comes before the test below, since UnEleve and everything displayed afterwards are read from
  // the refreshed model.
  LeModele->Actualiser(eleves, consultation);
  if (LeModele->UnEleve())
    AfficherUnEleve();
  else
    AfficherPlusieursEleves();
}

void TFicheAffichageInfosEleveResp::AfficherUnEleve() {
  const TModeleResponsablesEleve& m = *LeModele;
  // A column whose frame is not to be shown is not loaded, and its frame keeps its former content,
  // hidden. Loading precedes MontrerModele because it recomputes the frame's height, which
  // Disposer then uses.
  for (std::size_t n = 0; n < 2; ++n)
    if (m.Colonnes[n].Visualisation) Visualisation[n]->Charger(m.Infos[n]->Numero, m.Eleve());
  MontrerModele();
}

void TFicheAffichageInfosEleveResp::AfficherPlusieursEleves() { MontrerModele(); }

void TFicheAffichageInfosEleveResp::MontrerModele() {
  // The former value is put back at the end rather than false, so that a nested call does not lift
  // the protection of the outer one.
  const bool garde = std::exchange(EnAffichage, true);
  const TModeleResponsablesEleve& m = *LeModele;
  for (std::size_t n = 0; n < 2; ++n) {
    const TColonneResponsablesEleve& c = m.Colonnes[n];
    TitreResp[n]->setText(rseQ(c.Titre));
    LabelPasDeResp[n]->setVisible(c.PasDeResponsable);
    Visualisation[n]->setVisible(c.Visualisation);
    PanelRepercussion[n]->setVisible(c.Repercussion);
    for (std::size_t e = 0; e < 3; ++e) {
      // There are three labels for each column. With two other students, labels 0 and 1 get a name
      // while label 2 is hidden and emptied; names past the third have no label.
      const bool montre = e < c.AutresEleves.size();
      LabelEnfant[n][e]->setVisible(montre);
      LabelEnfant[n][e]->setText(montre ? rseQ(c.AutresEleves[e]) : QString());
    }
    PanelMultiResp[n]->setVisible(c.Multi);
    rseMontrerCase(CheckBoxMultiRespSMS[n], c.SMS);
    rseMontrerCase(CheckBoxMultiRespDestinataire[n], c.Destinataire);
    BtnEffacerResponsable[n]->setVisible(c.Effacer);
    BtnSaisir2eConjoint[n]->setVisible(c.Dupliquer);
    BtnSaisirResponsable[n]->setVisible(c.Saisir);
    BtnSaisirResponsable[n]->setToolTip(rseQ(c.HintSaisir));
  }
  PanelParentProfesseur->setVisible(m.PanneauRencontres);
  LabelTitreRencontres->setText(rseQ(m.TitreRencontres));
  LabelRencontres->setText(rseQ(m.TexteRencontres));
  // The text and the box share one line of the panel, so exactly one of them is shown; Disposer
  // relies on this to place the right one.
  LabelRencontres->setVisible(!m.CaseRencontresVisible);
  CheckBoxMultiRencontres->setVisible(m.CaseRencontresVisible);
  rseMontrerCase(CheckBoxMultiRencontres, m.CaseRencontres);
  // The pencil opens the single student's dialogue, so it goes away in consultation and when the
  // box takes the place of the text.
  imgBtnSaisirRencontreParentProf->setVisible(!m.Consultation && !m.CaseRencontresVisible);
  imgBtnSaisirRencontreParentProf->setEnabled(!m.Consultation);
  // Must follow the setVisible calls: the layout gives no room to hidden controls.
  RetaillerScrollBox();
  EnAffichage = garde;
}

// ---- Layout ------------------------------------------------------------------------------------

void TFicheAffichageInfosEleveResp::RetaillerScrollBox() {
  // Sets the widths from the panel's current size, then lets PlacerBoutons and Disposer finish.
  // Called after each display and each resize of the panel.
  ScrollBoxEleveResp->setGeometry(PanelInfosEleveResp->rect());
  const int largeur = ScrollBoxEleveResp->width();
  // Two columns, 8 pixels between them and 8 left over: a box 660 wide gives 322, the second
  // column starts at 330 and ends at 652. Under 16 pixels the width stays at 0 instead of going
  // negative.
  LargeurColonne = std::max(0, (largeur - 16) / 2);
  const int l = LargeurColonne;
  ZoKPanelResp[0]->move(0, 0);
  ZoKPanelResp[1]->move(l + 8, 0);
  for (std::size_t n = 0; n < 2; ++n) {
    PanelTitre[n]->setGeometry(0, 0, l, rseLigne);
    // The heights are left as they are here; Disposer sets them once the visible contents have
    // been measured.
    for (QWidget* w : {PanelRepercussion[n], PanelMultiResp[n], PanelInfoResp[n]}) w->resize(l, w->height());
    // On a frame on screen, a new width runs its resizeEvent, which lays it out again; its height
    // is thus up to date when Disposer reads it.
    Visualisation[n]->resize(l, Visualisation[n]->height());
  }
  // The meetings' pencil at the right end of the title line, the title 3 pixels before it.
  PanelParentProfesseur->resize(std::max(0, largeur - 8), PanelParentProfesseur->height());
  const int lp = PanelParentProfesseur->width();
  // For a box 660 wide the panel has 652, the pencil starts at 632 and the title stops at 629.
  // Without a pencil the title may run to 652.
  const int xCrayon = lp - rseTailleBouton - 2;
  imgBtnSaisirRencontreParentProf->move(xCrayon, 1);
  const int finTitre = imgBtnSaisirRencontreParentProf->isHidden() ? lp : xCrayon - rseMarge;
  LabelTitreRencontres->setGeometry(2, 2, std::max(0, finTitre - 2), rseLigne - 4);
  PlacerBoutons();
  Disposer();
}

void TFicheAffichageInfosEleveResp::PlacerBoutons() {
  for (std::size_t n = 0; n < 2; ++n) {
    // The model decides which buttons have a place and how much width remains for the title; this
    // method just applies its answer.
    const TTitreColonneResponsables t = LeModele->DisposerTitre(n, LargeurColonne);
    const std::pair<TBVFlatBoutonImage*, int> boutons[] = {
        {BtnEffacerResponsable[n], t.Effacer}, {BtnSaisir2eConjoint[n], t.Dupliquer}, {BtnSaisirResponsable[n], t.Saisir}};
    // A negative abscissa means that the button has no place on the line, so it is not moved.
    for (const auto& [b, x] : boutons)
      if (x >= 0) b->move(x, 1);
    TitreResp[n]->setGeometry(0, 2, std::max(0, t.LargeurTitre), rseLigne - 4);
  }
}

// Works from the inside out: information panel, optional panels, column, the row of both columns,
// meetings panel, and last the scrolled content. Each step needs the height found by the one
// before.
void TFicheAffichageInfosEleveResp::Disposer() {
  const int l = LargeurColonne;
  int hauteur = 0;
  for (std::size_t n = 0; n < 2; ++n) {
    // In the information panel: the no-guardian label on top, the view frame below it.
    int y = 0;
    // isHidden tells the control's own setting. isVisible would also be false while a parent is
    // not yet on screen, and the first layout, made before the panel is shown, would then leave
    // everything out.
    if (!LabelPasDeResp[n]->isHidden()) {
      LabelPasDeResp[n]->setGeometry(2, 0, std::max(0, l - 4), rseHauteurLibelle);
      y = rseHauteurLibelle + rseEcart;
    }
    if (!Visualisation[n]->isHidden()) {
      Visualisation[n]->move(0, y);
      y += Visualisation[n]->height();
    } else if (!LabelPasDeResp[n]->isHidden()) {
      // A label without a frame drops the gap: 16 pixels instead of 22. With neither of them the
      // panel gets no height.
      y = rseHauteurLibelle;
    }
    PanelInfoResp[n]->setGeometry(0, rseLigne + 2, l, y);
    // Qt's bottom() is the last row inside the rectangle, hence the 1 added: a panel at 22 with a
    // height of 16 gives 37, and the next free row is 38.
    int bas = PanelInfoResp[n]->geometry().bottom() + 1;
    if (!PanelMultiResp[n]->isHidden()) {
      CheckBoxMultiRespSMS[n]->setGeometry(2, 0, std::max(0, l - 4), rseLigne - 2);
      CheckBoxMultiRespDestinataire[n]->setGeometry(2, rseLigne, std::max(0, l - 4), rseLigne - 2);
      PanelMultiResp[n]->setGeometry(0, bas + 2, l, 2 * rseLigne);
      bas = PanelMultiResp[n]->geometry().bottom() + 1;
    }
    if (!PanelRepercussion[n]->isHidden()) {
      int ye = 0;
      for (TBVLabel* e : {LabelRepercussion[n], LabelEnfant[n][0], LabelEnfant[n][1], LabelEnfant[n][2]}) {
        // Hidden labels take no line, so the heading and two names give a panel of 48 pixels.
        if (e->isHidden()) continue;
        e->setGeometry(2, ye, std::max(0, l - 4), rseHauteurLibelle);
        ye += rseHauteurLibelle;
      }
      PanelRepercussion[n]->setGeometry(0, bas + 2, l, ye);
      bas = PanelRepercussion[n]->geometry().bottom() + 1;
    }
    ZoKPanelResp[n]->resize(l, bas);
    // The tallest column decides where the meetings panel starts.
    hauteur = std::max(hauteur, bas);
  }
  PanelEleveResp->setGeometry(0, 0, 2 * l + 8, hauteur);
  int bas = hauteur;
  if (!PanelParentProfesseur->isHidden()) {
    // The cast gives both branches a common type, as a label pointer and a box pointer do not
    // convert to each other.
    QWidget* ligne = CheckBoxMultiRencontres->isHidden() ? static_cast<QWidget*>(LabelRencontres) : CheckBoxMultiRencontres;
    ligne->setGeometry(2, rseLigne, std::max(0, PanelParentProfesseur->width() - 4), rseLigne - 2);
    PanelParentProfesseur->setGeometry(rseMarge, hauteur + rseEcart, PanelParentProfesseur->width(), 2 * rseLigne);
    bas = PanelParentProfesseur->geometry().bottom() + 1;
  }
  // The height sets how far the box scrolls: with columns 80 high, the meetings panel lies from 86
  // to 126 and the content is 132 high.
  ContenuEleveResp->resize(std::max(ScrollBoxEleveResp->width(), 2 * l + 8), bas + rseEcart);
}

// ---- Changes -----------------------------------------------------------------------------------

void TFicheAffichageInfosEleveResp::BtnEffacerResponsableClic(std::size_t tag) {
  // The mode is tested again in the handler itself, and the column is checked before it serves as
  // an index in the model.
  if (Contexte.ModeConsultation() || tag > 1) return;
  const std::string question = LeModele->QuestionSuppression(tag);
  // An empty question means that there is nothing to ask, and so nothing is removed. The result is
  // not needed, because the refresh below rereads the state in each case.
  if (!question.empty() && Contexte.Question(question)) (void)LeModele->Supprimer(tag);
  Actualiser();
}

// Opens the identity dialogue on the column's guardian, for one selected student only; the second
// argument, false here, is what sets it apart from the duplication below.
void TFicheAffichageInfosEleveResp::BtnSaisirResponsableClic(std::size_t colonne) {
  if (Contexte.ModeConsultation() || colonne > 1 || !LeModele->UnEleve()) return;
  (void)EditerIdentiteResponsable(LeModele->Infos[colonne].get(), false);
  Actualiser();
}

// Same path as BtnSaisirResponsableClic with true as second argument, which asks the dialogue for
// a duplication into this column.
void TFicheAffichageInfosEleveResp::BtnSaisir2eConjointClic(std::size_t tag) {
  if (Contexte.ModeConsultation() || tag > 1 || !LeModele->UnEleve()) return;
  (void)EditerIdentiteResponsable(LeModele->Infos[tag].get(), true);
  Actualiser();
}

void TFicheAffichageInfosEleveResp::CheckBoxMultiRespMouseUp(TBVSkinCheckBox* caseMulti) {
  if (Contexte.ModeConsultation()) return;
  // Read after the click, so this is the state the user has just chosen. Checking the letters box
  // of the second column sends group 3 with state 1; the refresh then displays what the model
  // really holds.
  const TCheckBoxState e = caseMulti->State();
  (void)LeModele->AppliquerCase(static_cast<std::size_t>(caseMulti->property("Tag").toInt()),
                                e == cbGrayed ? 2 : e == cbChecked ? 1 : 0);
  Actualiser();
}

void TFicheAffichageInfosEleveResp::LabelRencontresDbClic() {
  TModeleResponsablesEleve& m = *LeModele;
  if (Contexte.ModeConsultation() || !m.UnEleve() || !m.PanneauRencontres) return;
  // Kept to compare with the answer, so that confirming without a change writes nothing.
  const bool avant = m.RencontresSeparees();
  std::unique_ptr<TBVSkinBoiteDeDialogueNCheckBox> d(TBVSkinBoiteDeDialogueNCheckBox::Creer(
      nullptr, SkinCadres(), BoutonBD(BVBCancel) | BoutonBD(BVBOK), rseTexte(RS_rseTitreDialogue)));
  INCheckBox& n = CommeNCheckBox(d.get());
  n.SetMessage(rseQ(m.TexteDialogueRencontres()));
  n.AjouterCheckBox(rseQ(m.LibelleCaseRencontres()), 0, "CB", 0, avant);
  const bool valide = d->Executer() == BVBOK;
  // Must be read before the reset below: n refers to the dialogue, which is destroyed there.
  const bool apres = n.EstCoche("CB");
  d.reset();
  if (valide && apres != avant) {
    std::size_t sessions = 0;
    (void)m.ChangerRencontresSeparees(apres, sessions);
  }
  Actualiser();
}

// Receives the events of the two no-guardian labels, the meetings text, the lent panel and, once
// hosted, the host's panel.
bool TFicheAffichageInfosEleveResp::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick) {
    for (std::size_t n = 0; n < 2; ++n)
      if (objet == LabelPasDeResp[n]) {
        ProtegerGestionnaire([this, n] { BtnSaisirResponsableClic(n); });
        // The double click is consumed here and does not travel on to the label.
        return true;
      }
    if (objet == LabelRencontres) {
      ProtegerGestionnaire([this] { LabelRencontresDbClic(); });
      return true;
    }
  }
  if (e->type() == QEvent::Resize && objet == PanelInfosEleveResp) RetaillerScrollBox();
  // When the host changes size the lent panel takes its whole surface; that in turn resizes the
  // panel and brings the case above into play. The last test leaves out the panel while it is
  // still in its own window.
  if (e->type() == QEvent::Resize && objet == PanelInfosEleveResp->parentWidget() && objet != this)
    PanelInfosEleveResp->setGeometry(static_cast<QWidget*>(objet)->rect());
  return QWidget::eventFilter(objet, e);
}

// ---- Hosting -----------------------------------------------------------------------------------

TFicheAffichageInfosEleveResp* FicheAffichageInfosEleveResp() {
  // The cast holds because AfficherResponsablesEleve is the one place that puts a window into this
  // state. Gives null when there is no window.
  return static_cast<TFicheAffichageInfosEleveResp*>(rseEtat().Fiche.data());
}
bool ResponsablesEleveHeberges() { return rseEtat().Hebergee; }

// Does nothing without a host panel or when the state refuses to begin. The context is kept by
// reference in the window, so it must outlive it.
void AfficherResponsablesEleve(QWidget* panneau, IContexteResponsablesEleve& contexte) {
  TEtatResponsablesEleve& etat = rseEtat();
  if (panneau == nullptr || !etat.Commencer(panneau, contexte)) return;
  auto* fiche = new TFicheAffichageInfosEleveResp(contexte);
  TZoKPanel* p = fiche->PanelInfosEleveResp;
  etat.Preter(fiche, p);
  // The window filters the host's events too, which is how eventFilter learns of the host's
  // resizes.
  panneau->installEventFilter(fiche);
  p->setGeometry(panneau->rect());
  // Filled before show, so the panel appears with its data already in place.
  fiche->Actualiser();
  p->show();
}

void RetirerResponsablesEleve() {
  TEtatResponsablesEleve& etat = rseEtat();
  TFicheAffichageInfosEleveResp* f = FicheAffichageInfosEleveResp();
  // The filter is removed while the host is still known, before the state gives the panel back;
  // the host may be gone already, hence the test.
  if (etat.Hebergee && f != nullptr && etat.Hote) etat.Hote->removeEventFilter(f);
  etat.Rendre(f != nullptr ? f->PanelInfosEleveResp : nullptr, false);
}

void ActualiserResponsablesEleve() {
  TEtatResponsablesEleve& etat = rseEtat();
  // A request that comes before the hosting, after the return of the panel or after the window's
  // destruction is ignored.
  if (!etat.Hebergee || !etat.Fiche) return;
  FicheAffichageInfosEleveResp()->Actualiser();
}

}  // namespace brevanor
