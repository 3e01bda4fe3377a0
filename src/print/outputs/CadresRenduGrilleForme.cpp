/*
 * Builds and runs three frames of the grid print dialogs: the layout of the axes, the presentation
 * (font sizes, hours, lines, colours) and the content of the courses. A user's action usually goes
 * to a method of the frame's Modele, then Montrer copies the model's state back into the controls,
 * so the screen follows what the model kept rather than what was clicked. The layout and
 * presentation models also push snapshots to an optional preview through callbacks given in
 * Initialiser, which has to run before the frames are used. Two free functions serve the host
 * dialog: one creates its bottom buttons, the other carries the chosen output target over to the
 * report, the margins and the orientation.
 */
#include "print/outputs/CadresRenduGrilleForme.h"

#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "app/application/InstanceApplication.h"
#include "app/windows/ApplicationZOK.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/framework/ImpressionOptions.h"
#include "print/framework/ImpressionRapport.h"
#include "print/framework/CiblesRapport.h"
#include "print/outputs/CadresImpressionGrilleForme.h"
#include "print/outputs/ControlesCadresImpression.h"
#include "print/timetables/models/CadresImpressionGrille.h"
#include "print/outputs/SaisieChampImpression.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/RessourcesGrille.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/charts/ImpressionPrevi.h"
#include "ui/kit/lists/ArbreOptions.h"
#include "ui/kit/windows/DialogueCouleur.h"
#include "ui/parameters/models/ContexteParametres.h"

namespace brevanor {

namespace {

// Captions that pair a key with a French text, read through ressourceRendu. The frames' other
// fixed captions are found by key alone through traduitRendu.
constexpr TChaineDeRessource RS_Horizontal{"CadresRenduGrille_RS_Horizontal", "Horizontal :"};
constexpr TChaineDeRessource RS_Vertical{"CadresRenduGrille_RS_Vertical", "Vertical :"};
constexpr TChaineDeRessource RS_AGauche{"CadresRenduGrille_RS_AGauche", "A gauche"};
constexpr TChaineDeRessource RS_ADroite{"CadresRenduGrille_RS_ADroite", "A droite"};
constexpr TChaineDeRessource RS_EnHaut{"CadresRenduGrille_RS_EnHaut", "En haut"};
constexpr TChaineDeRessource RS_EnBas{"CadresRenduGrille_RS_EnBas", "En bas"};
constexpr TChaineDeRessource RS_TailleCours{"CadresRenduGrille_RS_TailleCours", "Taille dans les cours"};
constexpr TChaineDeRessource RS_Souhaitee{"CadresRenduGrille_RS_Souhaitee", "Souhaitée :"};
constexpr TChaineDeRessource RS_Minimale{"CadresRenduGrille_RS_Minimale", "Minimale autorisée :"};
constexpr TChaineDeRessource RS_TailleRessources{"CadresRenduGrille_RS_TailleRessources",
                                                 "Taille pour le nom des ressources"};
constexpr TChaineDeRessource RS_LargeurAxe{"CadresRenduGrille_RS_LargeurAxe", "Largeur sur l'axe vertical :"};
constexpr TChaineDeRessource RS_Cm{"CadresRenduGrille_RS_Cm", "cm"};
constexpr TChaineDeRessource RS_TailleTitre{"CadresRenduGrille_RS_TailleTitre", "Taille pour le titre de grille"};
constexpr TChaineDeRessource RS_AutresTailles{"CadresRenduGrille_RS_AutresTailles", "Autres tailles"};
constexpr TChaineDeRessource RS_InfosPied{"CadresRenduGrille_RS_InfosPied", "Info. compl. et pied de grille :"};
constexpr TChaineDeRessource RS_Horaires{"CadresRenduGrille_RS_Horaires", "Horaires"};
constexpr TChaineDeRessource RS_Lignes{"CadresRenduGrille_RS_Lignes", "Lignes et cadres"};
constexpr TChaineDeRessource RS_Couleurs{"CadresRenduGrille_RS_Couleurs", "Couleur des cours"};
constexpr TChaineDeRessource RS_Marques{"CadresRenduGrille_RS_Marques", "Marques sur la grille"};
constexpr TChaineDeRessource RS_Contenu{"CadresRenduGrille_RS_Contenu", "Contenu des cours"};

QString traduitRendu(std::string_view cle) { return TraduitCadreImpression(cle); }
QString ressourceRendu(const TChaineDeRessource& r) { return QString::fromStdString(TexteRessource(r)); }
// Pads a group box title with one space on each side. SetLibelleTailleTranche uses it too, so a
// title replaced later keeps the same padding.
QString groupeRendu(const QString& t) { return " " + t + " "; }
QLabel* texteRendu(QWidget* parent, const QString& texte, int x, int y, int l) {
  return TexteCadreImpression(parent, texte, x, y, l);
}
template <class T>
T* caseRendu(QWidget* parent, const QString& texte, int x, int y, int l) {
  return CaseCadreImpression<T>(parent, texte, x, y, l);
}
// Gives an empty list: its items come later, either from remplirListeRendu at each refresh or once
// from addItems for the font sizes.
TBVbsSkinComboBox* listeRendu(QWidget* parent, int x, int y, int l) {
  auto* c = new TBVbsSkinComboBox(parent);
  c->setFont(PoliceKit("Arial", 8));
  c->setGeometry(x, y, l, 17);
  return c;
}
TBVSkinGroupBox* cadreRendu(QWidget* parent, const QString& titre, int x, int y, int l, int h) {
  auto* g = new TBVSkinGroupBox(parent);
  g->setFont(PoliceKit("Arial", 8));
  g->SetCaption(groupeRendu(titre));
  g->setGeometry(x, y, l, h);
  return g;
}
// A list's items and selection without its handler (activated fires only on the user's choice).
void remplirListeRendu(TBVbsSkinComboBox* c, const std::vector<std::string>& items, int index) {
  // The list is rebuilt at each call because its items can change along with the selection.
  // Handlers have to stay on activated: one connected to currentIndexChanged would run during
  // clear, the first addItem and setCurrentIndex. An index of -1 leaves the list with no
  // selection.
  if (c == nullptr) return;
  c->clear();
  for (const std::string& t : items) c->addItem(QString::fromStdString(t));
  c->setCurrentIndex(index);
}
template <std::size_t N>
TBVSkinRadioButton* boutonRendu(const std::array<TBVSkinRadioButton*, N>& boutons, int i) {
  // An index outside the array gives nullptr instead of a read past its end, so a model value such
  // as -1 can mean that no radio is chosen. With three buttons, 2 gives the last one and 3 gives
  // nullptr.
  return i >= 0 && i < static_cast<int>(N) ? boutons[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

// ---- The application in the program

void TApplicationCadresGrilleProgramme::ModifierParametre(const std::string& groupe, const std::string& onglet) {
  // The cast also fails on a null application, so without a running application of this type the
  // request is dropped silently.
  if (auto* a = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(ApplicationExistante()))
    a->ModifierParametre(0, groupe, onglet);
}

// The choice lives in the parameters of contexte_, not in this object, so it is shared with
// whatever else reads them. Any face other than Impression reads as false.
bool TApplicationCadresGrilleProgramme::VueHorairesImprimes() const {
  return ContexteParametres(contexte_).FaceHoraires == TFaceHoraires::Impression;
}

void TApplicationCadresGrilleProgramme::SetVueHorairesImprimes(bool v) {
  ContexteParametres(contexte_).FaceHoraires = v ? TFaceHoraires::Impression : TFaceHoraires::Ecran;
}

// ---- Layout

TFrameImpGrilleDisposition::TFrameImpGrilleDisposition(QWidget* parent) : TBVSkinFrame(parent) {
  // Controls are created once at fixed pixel positions. The two axis panels are the exception:
  // they get no geometry until Montrer, since their row depends on which axis holds the hours.
  resize(420, 130);
  LabelEnColonne = texteRendu(this, ressourceRendu(RS_Horizontal), 8, 6, 66);
  LabelEnLigne = texteRendu(this, ressourceRendu(RS_Vertical), 8, 30, 66);
  PanneauJours = new QWidget(this);
  PanneauHeures = new QWidget(this);
  LabelJours = texteRendu(PanneauJours, QString::fromStdString(Modele.LibelleRessources), 4, 1, 92);
  LabelHeures = texteRendu(PanneauHeures, QString::fromStdString(Modele.LibelleHoraires), 4, 1, 92);
  // Both the panels and the labels lying on them are filtered: a double click reaches the label
  // when the pointer is over the text and the panel elsewhere, and either must swap the axes.
  for (QWidget* w : {static_cast<QWidget*>(PanneauJours), static_cast<QWidget*>(PanneauHeures),
                     static_cast<QWidget*>(LabelJours), static_cast<QWidget*>(LabelHeures)})
    w->installEventFilter(this);
  BtnPermuterAxesFlecheHaut = new TBVFlatBoutonImage(this);
  BtnPermuterAxesFlecheBas = new TBVFlatBoutonImage(this);
  const char* images[] = {"IntervertirLigneDerriere", "IntervertirLigneDevant"};
  int i = 0;
  for (TBVFlatBoutonImage* b : {BtnPermuterAxesFlecheHaut, BtnPermuterAxesFlecheBas}) {
    b->ChargerImageBouton(images[i]);
    // i moves on only here, after the image was chosen with it: the first button takes image 0 at
    // y 5, the second image 1 at y 29.
    b->setGeometry(178, 5 + 24 * i++, 18, 18);
    b->setToolTip(traduitRendu("FrameImpressionGrilleDipositionPermuterAxes"));
    // Both arrows do the same thing, as swapping two axes has no direction.
    b->OnClick = [this] {
      Modele.PermuterAxes();
      Montrer();
    };
  }
  CBEnHaut = caseRendu<TBVSkinCheckBox>(this, ressourceRendu(RS_EnHaut), 210, 6, 80);
  CBEnBas = caseRendu<TBVSkinCheckBox>(this, ressourceRendu(RS_EnBas), 300, 6, 80);
  CBAGauche = caseRendu<TBVSkinCheckBox>(this, ressourceRendu(RS_AGauche), 210, 30, 80);
  CBADroite = caseRendu<TBVSkinCheckBox>(this, ressourceRendu(RS_ADroite), 300, 30, 80);
  const std::pair<TBVSkinCheckBox*, int> cotes[] = {
      {CBAGauche, CoteGaucheGrille}, {CBADroite, CoteDroitGrille}, {CBEnHaut, CoteHautGrille}, {CBEnBas, CoteBasGrille}};
  // The handlers take copies of c and cote, because these names refer to elements of cotes, a
  // local array that is gone once the constructor returns.
  for (const auto& [c, cote] : cotes)
    c->OnClick = [this, c = c, cote = cote](QWidget*) {
      Modele.CocherCote(cote, c->Checked());
      Montrer();
    };
  auto* orientation = new QWidget(this);
  orientation->setGeometry(8, 54, 260, 20);
  RadioButtonPortrait = caseRendu<TBVSkinRadioButton>(orientation, traduitRendu("FicImpressionEmploiPortrait"), 0, 1, 90);
  RadioButtonPaysage = caseRendu<TBVSkinRadioButton>(orientation, traduitRendu("FicImpressionEmploiPaysage"), 100, 1, 90);
  // ChoisirOrientation takes true for landscape, so portrait passes false.
  RadioButtonPortrait->OnClick = [this](QWidget*) {
    Modele.ChoisirOrientation(false);
    Montrer();
  };
  RadioButtonPaysage->OnClick = [this](QWidget*) {
    Modele.ChoisirOrientation(true);
    Montrer();
  };
  LabelDu = texteRendu(this, traduitRendu("WinConstDu"), 8, 80, 28);
  ComboBoxJourDebut = listeRendu(this, 40, 80, 80);
  LabelAu = texteRendu(this, traduitRendu("WinConstAu"), 128, 80, 20);
  ComboBoxJourFin = listeRendu(this, 150, 80, 80);
  LabelDe = texteRendu(this, traduitRendu("WinImpressionDe"), 8, 104, 28);
  ComboBoxHeureDebut = listeRendu(this, 40, 104, 80);
  LabelA = texteRendu(this, traduitRendu("WinConstA"), 128, 104, 20);
  ComboBoxHeureFin = listeRendu(this, 150, 104, 80);
  // Connects a list to the model method that takes its chosen index. There is no context object:
  // the connection ends with the list, which is a child of this frame. Montrer then refills the
  // list from within its own handler, which does not start it again because activated ignores
  // changes made by code.
  const auto liste = [this](TBVbsSkinComboBox* c, void (TCadreDispositionGrille::*choix)(std::int32_t)) {
    QObject::connect(c, qOverload<int>(&QComboBox::activated), [this, choix](int i) {
      (Modele.*choix)(i);
      Montrer();
    });
  };
  liste(ComboBoxJourDebut, &TCadreDispositionGrille::ChoisirJourDebut);
  liste(ComboBoxJourFin, &TCadreDispositionGrille::ChoisirJourFin);
  liste(ComboBoxHeureDebut, &TCadreDispositionGrille::ChoisirHeureDebut);
  liste(ComboBoxHeureFin, &TCadreDispositionGrille::ChoisirHeureFin);
}

void TFrameImpGrilleDisposition::Initialiser(TOptionsRapport& rapport, TOptionsImprimableGrille& grille,
                                             ISourceCadresGrille& source, TBVSkinImpressionPrevi* apercu,
                                             std::function<void()> surChangement) {
  // Stored before the model is initialised: the callback handed over on the next line reads
  // apercu_, and a call made during Modele.Initialiser would otherwise work on the previous
  // pointer.
  apercu_ = apercu;
  Modele.Initialiser(rapport, grille, source, [this](const TApercuDispositionGrille& a) { Montrer(a); },
                     std::move(surChangement));
  // Calls the overload without argument, which fills the frame's controls; the one in the callback
  // above feeds only the preview.
  Montrer();
}

// Copies a snapshot from the model into the preview and touches none of the frame's own controls.
// With no preview it does nothing, so the model's callback can be installed in both cases.
void TFrameImpGrilleDisposition::Montrer(const TApercuDispositionGrille& a) {
  if (apercu_ == nullptr) return;
  apercu_->SetFormat(a.Paysage ? TFormat::Paysage : TFormat::Portrait);
  apercu_->SetOrientation(a.HorairesEnLignes ? TOrientation::Abscisse : TOrientation::Ordonnee);
  apercu_->SetLegendeGauche(a.Gauche), apercu_->SetLegendeDroite(a.Droite);
  apercu_->SetLegendeHaut(a.Haut), apercu_->SetLegendeBas(a.Bas);
  apercu_->SetItems1(a.Jours);
  apercu_->SetItems2(a.Horaires);
}

void TFrameImpGrilleDisposition::Montrer() {
  // The days' panel on the horizontal line with the hours on the vertical axis.
  const bool horairesVerticaux = Modele.HorairesEnLignes();
  // The two panels trade y 4 and y 28, the rows of the fixed axis labels at y 6 and 30. With hours
  // on the vertical axis the days sit at 4 and the hours at 28, otherwise the reverse.
  PanneauJours->setGeometry(76, horairesVerticaux ? 4 : 28, 100, 20);
  PanneauHeures->setGeometry(76, horairesVerticaux ? 28 : 4, 100, 20);
  LabelJours->setText(QString::fromStdString(Modele.LibelleRessources));
  LabelHeures->setText(QString::fromStdString(Modele.LibelleHoraires));
  CBAGauche->SetCoche(Modele.Cote(CoteGaucheGrille));
  CBADroite->SetCoche(Modele.Cote(CoteDroitGrille));
  CBEnHaut->SetCoche(Modele.Cote(CoteHautGrille));
  CBEnBas->SetCoche(Modele.Cote(CoteBasGrille));
  CocherRadiosCadreImpression({RadioButtonPortrait, RadioButtonPaysage}, Modele.Paysage() ? RadioButtonPaysage : RadioButtonPortrait);
  remplirListeRendu(ComboBoxJourDebut, Modele.Jours, Modele.IndexJourDebut);
  remplirListeRendu(ComboBoxJourFin, Modele.Jours, Modele.IndexJourFin);
  // The start and end hours have a list each, unlike the two day lists that share Modele.Jours.
  // The same index in the two hour lists therefore need not mean the same hour.
  remplirListeRendu(ComboBoxHeureDebut, Modele.HeuresDebut, Modele.IndexHeureDebut);
  remplirListeRendu(ComboBoxHeureFin, Modele.HeuresFin, Modele.IndexHeureFin);
}

// The text goes to the model as well as to the label, because Montrer sets the label again from
// Modele.LibelleRessources. Set on the label alone, it would be lost at the next click.
void TFrameImpGrilleDisposition::SetLibelleRessources(const std::string& texte) {
  Modele.SetLibelleRessources(texte);
  LabelJours->setText(QString::fromStdString(texte));
}

void TFrameImpGrilleDisposition::SetLibelleHoraires(const std::string& texte) {
  Modele.SetLibelleHoraires(texte);
  LabelHeures->setText(QString::fromStdString(texte));
}

// The hour lists and their indexes belong to the model, so Montrer must follow to put the new
// items into the combo boxes.
void TFrameImpGrilleDisposition::RemplirHoraires() {
  Modele.RemplirHoraires();
  Montrer();
}

// Puts the hours on the same row as the days, at y 80 instead of 104, for a host short of height.
// The last list ends at x 438 (358 + 80), so the frame must be at least that wide. One call is
// enough, as Montrer does not move these controls.
void TFrameImpGrilleDisposition::CompacterPlages() {
  LabelDu->setGeometry(8, 80, 28, 17);
  ComboBoxJourDebut->setGeometry(40, 80, 80, 17);
  LabelAu->setGeometry(124, 80, 20, 17);
  ComboBoxJourFin->setGeometry(146, 80, 80, 17);
  LabelDe->setGeometry(234, 80, 24, 17);
  ComboBoxHeureDebut->setGeometry(260, 80, 80, 17);
  LabelA->setGeometry(344, 80, 12, 17);
  ComboBoxHeureFin->setGeometry(358, 80, 80, 17);
}

// Swaps the axes on a double click on either panel or its label, and returns true so that the
// event stops there. Everything else goes on to the base class.
bool TFrameImpGrilleDisposition::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick &&
      (o == PanneauJours || o == PanneauHeures || o == LabelJours || o == LabelHeures)) {
    Modele.PermuterAxes();
    Montrer();
    return true;
  }
  return TBVSkinFrame::eventFilter(o, e);
}

// ---- Presentation

void TPastilleCouleurGrille::paintEvent(QPaintEvent*) {
  // Fills the swatch with its colour, then draws a one-pixel border. In relief, white on the top
  // and left and dark grey on the bottom and right make it look raised; otherwise the four sides
  // share the same mid grey.
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, VersQColor(Couleur));
  const QColor clair = Relief ? QColor(Qt::white) : QColor(128, 128, 128);
  const QColor sombre = QColor(64, 64, 64);
  p.setPen(clair);
  p.drawLine(0, 0, r.width() - 1, 0);
  p.drawLine(0, 0, 0, r.height() - 1);
  p.setPen(Relief ? sombre : clair);
  p.drawLine(r.width() - 1, 0, r.width() - 1, r.height() - 1);
  p.drawLine(0, r.height() - 1, r.width() - 1, r.height() - 1);
}

void TPastilleCouleurGrille::mouseReleaseEvent(QMouseEvent* e) {
  // Only the left button counts, and an unset OnClick is ignored. The handler runs inside
  // ProtegerGestionnaire rather than being called directly from Qt's event code.
  if (e->button() == Qt::LeftButton && OnClick) ProtegerGestionnaire([this] { OnClick(); });
}

void TPastilleCouleurGrille::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && OnClick) ProtegerGestionnaire([this] { OnClick(); });
}

TFrameImpGrillePresentation::TFrameImpGrillePresentation(QWidget* parent) : TBVSkinFrame(parent) {
  resize(640, 250);
  QStringList tailles;
  // The list starts at size 1, so the item at index i shows size i + 1: index 0 is 1 and index 9
  // is 10. Padding to two characters lines up the single digits with the others.
  for (int i = 1; i <= TCadrePresentationGrille::TailleMaxListe; ++i) tailles << QString("%1").arg(i, 2);
  texteRendu(this, traduitRendu("FicImpressionEmploiNom") + " :", 8, 4, 40);
  ComboBoxNomPolice = listeRendu(this, 50, 4, 160);
  QObject::connect(ComboBoxNomPolice, qOverload<int>(&QComboBox::activated), [this](int i) {
    Modele.ChoisirPolice(i);
    Montrer();
  });
  // Creates a wanted size and its smallest allowed size on one row. The lists are stored under the
  // model's size constants, not in order of creation, so the same number serves for ComboTailles,
  // ChoisirTaille and IndexTaille.
  const auto paire = [&](TBVSkinGroupBox* g, int souhaitee, int minimum, int y) {
    texteRendu(g, ressourceRendu(RS_Souhaitee), 8, y, 70);
    ComboTailles[static_cast<std::size_t>(souhaitee)] = listeRendu(g, 80, y, 40);
    texteRendu(g, ressourceRendu(RS_Minimale), 128, y, 110);
    ComboTailles[static_cast<std::size_t>(minimum)] = listeRendu(g, 240, y, 40);
  };
  GroupeCours = cadreRendu(this, ressourceRendu(RS_TailleCours), 0, 26, 300, 44);
  paire(GroupeCours, TailleCoursGrille, TailleMinCoursGrille, 20);
  GroupeTitre = cadreRendu(this, ressourceRendu(RS_TailleTitre), 0, 72, 300, 44);
  paire(GroupeTitre, TailleTitreGrille, TailleMinTitreGrille, 20);
  PanelTaillePoliceTranche = cadreRendu(this, ressourceRendu(RS_TailleRessources), 0, 118, 300, 66);
  paire(PanelTaillePoliceTranche, TailleTranchesGrille, TailleMinTranchesGrille, 20);
  LabelLargeurMaxTranche = texteRendu(PanelTaillePoliceTranche, ressourceRendu(RS_LargeurAxe), 8, 42, 150);
  EditLargeurMaxTranche = texteRendu(PanelTaillePoliceTranche, {}, 160, 42, 40);
  // The width is displayed by a label, not an edit box. The filter catches the click on it and
  // opens an editor in its place.
  EditLargeurMaxTranche->installEventFilter(this);
  LabelUniteLargeur = texteRendu(PanelTaillePoliceTranche, ressourceRendu(RS_Cm), 204, 42, 30);
  // Created at the same place as the resource names' group. PlacerAutresTailles moves it below
  // when that group is visible.
  GroupeAutres = cadreRendu(this, ressourceRendu(RS_AutresTailles), 0, 118, 300, 66);
  auto* infos = texteRendu(GroupeAutres, ressourceRendu(RS_InfosPied), 8, 20, 170);
  infos->setToolTip(traduitRendu("FicImpressionEmploiPoliceHintInfoCompl"));
  ComboTailles[TailleInfosGrille] = listeRendu(GroupeAutres, 180, 20, 40);
  texteRendu(GroupeAutres, traduitRendu("FicImpressionEmploiPolicePiedDePage"), 8, 42, 170);
  ComboTailles[TaillePiedPageGrille] = listeRendu(GroupeAutres, 180, 42, 40);
  // Must come after all the lists are created: the loop uses every slot of ComboTailles without
  // testing for null, so a new size constant needs its list above.
  for (std::size_t t = 0; t < ComboTailles.size(); ++t) {
    ComboTailles[t]->addItems(tailles);
    QObject::connect(ComboTailles[t], qOverload<int>(&QComboBox::activated), [this, t](int i) {
      Modele.ChoisirTaille(static_cast<int>(t), i);
      Montrer();
    });
  }

  GroupeHoraires = cadreRendu(this, ressourceRendu(RS_Horaires), 310, 0, 160, 108);
  const char* cles[] = {"FicImpressionEmploiHorairesSurLaGrille", "FicImpressionEmploiHorairesDansLesCours",
                        "FicImpressionEmploiHorairesSequence"};
  const std::uint8_t valeurs[] = {0, 1, 2};
  for (std::size_t i = 0; i < 3; ++i) {
    // The y of 0 is provisional: Montrer stacks the visible buttons from y 20.
    BoutonsHoraires[i] = caseRendu<TBVSkinRadioButton>(GroupeHoraires, traduitRendu(cles[i]), 8, 0, 145);
    BoutonsHoraires[i]->OnClick = [this, v = valeurs[i]](QWidget*) {
      Modele.ChoisirHoraires(v);
      Montrer();
    };
  }
  BtnModifierHoraire = new TBVbsSkinButton(GroupeHoraires);
  BtnModifierHoraire->SetCaption(traduitRendu("FicImpressionEmploiHorairesModifier"));
  BtnModifierHoraire->setGeometry(8, 82, 144, 20);
  BtnModifierHoraire->OnClick = [this](QWidget*) { Modele.ModifierHoraires(); };

  GroupeLignes = cadreRendu(this, ressourceRendu(RS_Lignes), 310, 112, 160, 106);
  // The order matters: a box's index is the line number given to CocherLigne and Ligne, and
  // LigneCadreJours and LigneCadreHoraires pick boxes in the same array.
  const char* lignes[] = {"FicImpressionEmploiQuadrillage", "FicImpressionEmploiTraitsMiJournee",
                          "FicImpressionEmploiEncadrerJours", "FicImpressionEmploiEncadrerHoraires"};
  for (std::size_t i = 0; i < 4; ++i) {
    CasesLignes[i] = caseRendu<TBVSkinCheckBox>(GroupeLignes, traduitRendu(lignes[i]), 8, 20 + 21 * static_cast<int>(i), 148);
    CasesLignes[i]->OnClick = [this, i](QWidget*) {
      Modele.CocherLigne(static_cast<int>(i), CasesLignes[i]->Checked());
      Montrer();
    };
  }

  GroupeCouleurs = cadreRendu(this, ressourceRendu(RS_Couleurs), 480, 0, 160, 218);
  const char* couleurs[] = {"FicImpressionEmploiAucune", "FicImpressionEmploiCouleurFond", "FicImpressionEmploiCouleurTexte"};
  // The main colouring choice, the background choices and the text choices each get a parent
  // widget of their own, matching the three separate radio sets that Montrer checks.
  auto* choix = new QWidget(GroupeCouleurs);
  choix->setGeometry(0, 16, 160, 200);
  for (std::size_t i = 0; i < 3; ++i) {
    BoutonsCouleur[i] = caseRendu<TBVSkinRadioButton>(choix, traduitRendu(couleurs[i]), 8, 0, 140);
    BoutonsCouleur[i]->OnClick = [this, i](QWidget*) {
      Modele.ChoisirCouleur(static_cast<int>(i));
      Montrer();
    };
  }
  PanneauFond = new QWidget(choix);
  PanneauTexte = new QWidget(choix);
  const char* fonds[] = {"WinConstMatiere", "FicImpressionEmploiSite", "FicImpressionEmploiAutre"};
  for (std::size_t i = 0; i < 3; ++i) {
    BoutonsFond[i] = caseRendu<TBVSkinRadioButton>(PanneauFond, traduitRendu(fonds[i]), 0, 19 * static_cast<int>(i), 80);
    BoutonsFond[i]->OnClick = [this, i](QWidget*) {
      Modele.ChoisirSousChoixFond(static_cast<int>(i));
      Montrer();
    };
  }
  PanelCouleurFondUni = new TPastilleCouleurGrille(PanneauFond);
  PanelCouleurFondUni->OnClick = [this] {
    Modele.CliquerCouleurUnie();
    Montrer();
  };
  // Reuses the first two captions of fonds: text colouring offers the subject and the site, but
  // not the third choice, the plain colour, which exists only for backgrounds.
  for (std::size_t i = 0; i < 2; ++i) {
    BoutonsTexte[i] = caseRendu<TBVSkinRadioButton>(PanneauTexte, traduitRendu(fonds[i]), 0, 19 * static_cast<int>(i), 80);
    BoutonsTexte[i]->OnClick = [this, i](QWidget*) {
      Modele.ChoisirSousChoixTexte(static_cast<int>(i));
      Montrer();
    };
  }
  // Lets the model ask for a colour without knowing the dialog. On entry c is the colour shown
  // first; it is overwritten only when the user accepts. A cancelled dialog returns false and
  // leaves c as it was.
  Modele.DialogueCouleur = [this](TColor& c) {
    TBVbsSkinColorDialog dialogue;
    dialogue.Color = c;
    if (!dialogue.Executer(GetBVSkinData())) return false;
    c = dialogue.Color;
    return true;
  };
}

void TFrameImpGrillePresentation::Initialiser(TRapport& rapport, ISourceCadresGrille& source,
                                              TBVSkinImpressionPrevi* apercu, std::function<void()> surChangement) {
  apercu_ = apercu;
  // The installed faces, and the kit's "Arial" that stands for one of them.
  std::vector<std::string> polices{"Arial"};
  for (const QString& f : QFontDatabase::families()) polices.push_back(f.toStdString());
  // The running application's parameters window, when there is one (a host may give another).
  if (Modele.Application == nullptr)
    if (auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(ApplicationExistante())) {
      // application_ owns the object and the model only points to it. It is created just once,
      // since a later Initialiser finds Modele.Application already set; with an application of
      // another type, the pointer stays null. This comes before Modele.Initialiser so that the
      // model already has it there.
      application_ = std::make_unique<TApplicationCadresGrilleProgramme>(zok->Contexte());
      Modele.Application = application_.get();
    }
  Modele.Initialiser(
      rapport, source,
      [this](const TApercuPresentationGrille& a) {
        if (apercu_ == nullptr) return;
        const TypeAffichageHorairesPrevi horaires[] = {TypeAffichageHorairesPrevi::PreviHorairesSurGrille,
                                                       TypeAffichageHorairesPrevi::PreviHorairesDansCours,
                                                       TypeAffichageHorairesPrevi::PreviHorairesParSequence};
        // A value above 2 falls back to the hours on the grid: 1 gives the hours in the courses, 3
        // gives entry 0.
        apercu_->SetHorairesAffiches(horaires[a.HorairesAffiches <= 2 ? a.HorairesAffiches : 0]);
        apercu_->SetAfficheDemiPension(a.DemiPension), apercu_->SetAfficheQuadrillage(a.Quadrillage);
        apercu_->SetAfficheContourJours(a.ContourJours), apercu_->SetAfficheContourHoraires(a.ContourHoraires);
        apercu_->SetCouleurFondUni(a.CouleurUnie);
        // The entries must follow the numbering of Temoin's type, because its value is used below
        // as an index with no range check. A new enumerator there needs an entry here.
        const TypeCouleurCoursPrevi temoins[] = {
            TypeCouleurCoursPrevi::PreviCouleurSans, TypeCouleurCoursPrevi::PreviCouleurFondMatiere,
            TypeCouleurCoursPrevi::PreviCouleurTexteMatiere, TypeCouleurCoursPrevi::PreviCouleurFondUni};
        apercu_->SetCouleurCoursTemoin(temoins[static_cast<int>(a.Temoin)]);
      },
      std::move(surChangement), std::move(polices));
  // Separate from Montrer, which does not place these groups, and done only now because it needs
  // the visibility held by the model.
  PlacerAutresTailles();
  Montrer();
}

void TFrameImpGrillePresentation::PlacerAutresTailles() {
  PanelTaillePoliceTranche->setVisible(Modele.PoliceTranchesVisible);
  // Takes the place of the hidden group at y 118, or goes under it when shown: 118 + 66 of height
  // + 2 of gap = 186.
  GroupeAutres->move(0, Modele.PoliceTranchesVisible ? 186 : 118);
}

void TFrameImpGrillePresentation::Montrer() {
  remplirListeRendu(ComboBoxNomPolice, Modele.Polices, Modele.IndexPolice);
  // Only the selection is set: the sizes offered were added once in the constructor, unlike the
  // font names, which are refilled at each call.
  for (std::size_t t = 0; t < ComboTailles.size(); ++t) ComboTailles[t]->setCurrentIndex(Modele.IndexTaille(static_cast<int>(t)));
  EditLargeurMaxTranche->setText(QString::fromStdString(Modele.TexteLargeurMaxTranche));
  for (QLabel* l : {LabelLargeurMaxTranche, EditLargeurMaxTranche, LabelUniteLargeur}) l->setEnabled(Modele.LargeurMaxTrancheActive);
  // The buttons of the hours one under the other, the hidden ones leaving no gap.
  int y = 20;
  for (std::size_t i = 0; i < 3; ++i) {
    // The first button is always shown, the other two depend on the model. If the hours in the
    // courses are hidden and the sequence is shown, the buttons stand at y 20 and 40; with all
    // three, at 20, 40 and 60.
    const bool visible = i == 0 || (i == 1 ? Modele.HorairesDansCoursVisible : Modele.HorairesSequenceVisible);
    BoutonsHoraires[i]->setVisible(visible);
    if (!visible) continue;
    BoutonsHoraires[i]->move(8, y);
    y += 20;
  }
  // BoutonHoraires is used directly as an index, without the range test of boutonRendu, so the
  // model must return 0, 1 or 2.
  CocherRadiosCadreImpression({BoutonsHoraires[0], BoutonsHoraires[1], BoutonsHoraires[2]},
                    BoutonsHoraires[static_cast<std::size_t>(Modele.BoutonHoraires())]);
  for (std::size_t i = 0; i < 4; ++i) CasesLignes[i]->SetCoche(Modele.Ligne(static_cast<int>(i)));
  CasesLignes[LigneCadreHoraires]->setVisible(Modele.CadreHorairesVisible);

  // The colourings: the no-colour button hidden moves the others up into its place.
  const int haut = Modele.CouleurAucuneVisible ? 19 : 0;
  // With the no-colour button shown, haut is 19: the background radio is at y 19, its panel at 38,
  // the text radio at 100 and its panel at 119. Hidden, haut is 0 and they stand at 0, 19, 81 and
  // 100.
  BoutonsCouleur[0]->setVisible(Modele.CouleurAucuneVisible);
  BoutonsCouleur[1]->move(8, haut);
  PanneauFond->setGeometry(24, haut + 19, 130, 60);
  BoutonsCouleur[2]->move(8, haut + 81);
  PanneauTexte->setGeometry(24, haut + 100, 130, 40);
  // boutonRendu allows for a choice outside the buttons, in which case no radio is named as the
  // one to check.
  CocherRadiosCadreImpression({BoutonsCouleur[0], BoutonsCouleur[1], BoutonsCouleur[2]}, boutonRendu(BoutonsCouleur, Modele.ChoixCouleur));
  BoutonsFond[SousChoixSite]->setVisible(Modele.SiteFondVisible);
  BoutonsFond[SousChoixAutre]->move(0, Modele.SiteFondVisible ? 38 : 19);
  // Must follow the move above, since the swatch takes its height from the button: y 40 when the
  // site choice is shown (38 + 2), 21 when it is hidden (19 + 2).
  PanelCouleurFondUni->setGeometry(84, BoutonsFond[SousChoixAutre]->y() + 2, 30, 14);
  BoutonsTexte[SousChoixSite]->setVisible(Modele.SiteTexteVisible);
  CocherRadiosCadreImpression({BoutonsFond[0], BoutonsFond[1], BoutonsFond[2]}, boutonRendu(BoutonsFond, Modele.SousChoixFond));
  CocherRadiosCadreImpression({BoutonsTexte[0], BoutonsTexte[1]}, boutonRendu(BoutonsTexte, Modele.SousChoixTexte));
  for (TBVSkinRadioButton* b : BoutonsFond) b->setEnabled(Modele.CouleursFondActives);
  for (TBVSkinRadioButton* b : BoutonsTexte) b->setEnabled(Modele.CouleursTexteActives);
  PanelCouleurFondUni->setEnabled(Modele.CouleursFondActives);
  // Reads through the options and their RenduGrille, which must exist. Initialiser therefore comes
  // before any setter that ends in Montrer, such as SetCadreHorairesVisible.
  PanelCouleurFondUni->Couleur = Modele.Options().RenduGrille->CouleurCoursUni;
  PanelCouleurFondUni->Relief = Modele.CouleurUnieEnRelief;
  // The colour and relief are merely assigned above, so the swatch has to be asked to repaint.
  PanelCouleurFondUni->update();
}

// Lets the host refresh the frame after the hours were changed elsewhere; the handler of
// BtnModifierHoraire does not redraw by itself.
void TFrameImpGrillePresentation::AfficherHoraires() { Montrer(); }

// The caption is set on the box alone: Montrer never writes the captions of the line boxes, so it
// stays in place.
void TFrameImpGrillePresentation::SetLibelleCadreJours(const std::string& texte) {
  CasesLignes[LigneCadreJours]->SetCaption(QString::fromStdString(texte));
}

void TFrameImpGrillePresentation::SetLibelleCadreHoraires(const std::string& texte) {
  CasesLignes[LigneCadreHoraires]->SetCaption(QString::fromStdString(texte));
}

void TFrameImpGrillePresentation::SetCadreHorairesVisible(bool v) {
  Modele.CadreHorairesVisible = v;
  Montrer();
}

void TFrameImpGrillePresentation::SetLibelleTailleTranche(const std::string& texte) {
  PanelTaillePoliceTranche->SetCaption(groupeRendu(QString::fromStdString(texte)));
}

// Calls PlacerAutresTailles rather than Montrer: only the visibility of one group and the position
// of the one below it change.
void TFrameImpGrillePresentation::SetPoliceTranchesVisible(bool v) {
  Modele.SetPoliceTranchesVisible(v);
  PlacerAutresTailles();
}

void TFrameImpGrillePresentation::ActiverLargeurMaxTranche(bool v) {
  Modele.ActiverLargeurMaxTranche(v);
  Montrer();
}

void TFrameImpGrillePresentation::SetHorairesDansCoursVisible(bool v) {
  Modele.SetHorairesDansCoursVisible(v);
  Montrer();
}

void TFrameImpGrillePresentation::SetHorairesSequenceVisible(bool v) {
  Modele.SetHorairesSequenceVisible(v);
  Montrer();
}

void TFrameImpGrillePresentation::SupprimerCouleurAucune() {
  Modele.SupprimerCouleurAucune();
  Montrer();
}

void TFrameImpGrillePresentation::ValiderLargeurMaxTranche() {
  Modele.ValiderLargeurMaxTranche();
  Montrer();
}

// Shows the model again whether or not it took the text, so a refused entry gives way to the value
// the model holds. The result tells the caller which case it was.
bool TFrameImpGrillePresentation::SaisirLargeurMaxTranche(const std::string& texte) {
  const bool pris = Modele.SaisirLargeurMaxTrancheTexte(texte);
  Montrer();
  return pris;
}

bool TFrameImpGrillePresentation::eventFilter(QObject* o, QEvent* e) {
  // A click on the width opens the editor only while the label is enabled, which follows
  // LargeurMaxTrancheActive. When the editor returns false its text is dropped; the click is
  // consumed either way. suivant is filled by the call but not used, as the editor does not move
  // on to another field here.
  if (e->type() == QEvent::MouseButtonRelease && o == EditLargeurMaxTranche && EditLargeurMaxTranche->isEnabled()) {
    QString texte;
    bool suivant = false;
    if (EditerChampImpression(EditLargeurMaxTranche, "##.#", texte, suivant)) SaisirLargeurMaxTranche(texte.toStdString());
    return true;
  }
  return TBVSkinFrame::eventFilter(o, e);
}

// ---- Content

void TArbreContenuKit::Vider() { arbre_.Vider(); }
// These methods only forward to the kit's tree, so Modele.RemplirArbre can build the content
// through TArbreContenuKit without handling the control itself.
TNoeudOptions* TArbreContenuKit::AjouterNoeud(TNoeudOptions* parent, int genre, bool reductible, int ordre,
                                              TOrdresNodeTreeControl* ordres, int tag, const std::string& texte,
                                              bool coche) {
  return arbre_.AjouterNoeud(parent, genre, reductible, ordre, ordres, tag, texte, coche);
}
void TArbreContenuKit::Cocher(int tag, bool coche) { arbre_.SetCoche(tag, coche); }
void TArbreContenuKit::Activer(int tag, bool actif) { arbre_.SetActif(tag, actif); }
const TArbreOptions& TArbreContenuKit::Noeuds() const { return arbre_.Noeuds(); }

TFrameImpGrilleContenu::TFrameImpGrilleContenu(QWidget* parent) : TBVSkinFrame(parent) {
  resize(520, 220);
  GroupeMarques = cadreRendu(this, ressourceRendu(RS_Marques), 0, 0, 250, 216);
  // Makes a box tied to one bit of the marks. The pairing of boxes and bits is repeated in
  // Montrer, and the two must agree, or a click would change one mark and display another. The
  // handler redraws everything because the state of the legend box is refreshed there too.
  const auto marque = [this](const QString& texte, std::uint8_t bit, int y) {
    auto* c = caseRendu<TBVSkinCheckBox>(GroupeMarques, texte, 8, y, 236);
    c->OnClick = [this, c, bit](QWidget*) {
      Modele.CocherMarque(bit, c->Checked());
      Montrer();
    };
    return c;
  };
  CheckBoxIndispo = marque(traduitRendu("FicImpressionEmploiIndisponibilites") + " (--)", 0x01, 20);
  CheckBoxVoeux = marque(traduitRendu("FicImpressionEmploiVoeux") + " (++)", 0x02, 41);
  CheckBoxIndispoSouple = marque(traduitRendu("FicImpressionEmploiIndisponibilitesOptionnelles") + " (**)", 0x04, 62);
  // Created without a caption: the host gives it through SetLibelleOccupation.
  CheckBoxOccupation = marque({}, MarqueOccupationGrille, 83);
  CBPriorite1 = marque(traduitRendu("WinImprimableEmploiPriorite") + " 1", 0x10, 104);
  CBPriorite2 = marque(traduitRendu("WinImprimableEmploiPriorite") + " 2", 0x20, 125);
  CheckBoxDemiJourneesNonTravaillees = marque(traduitRendu("FicImpressionEmploiDJNonTravaillees") + " (//)", 0x40, 146);
  CBPrioriteLegende = caseRendu<TBVSkinCheckBox>(GroupeMarques, traduitRendu("FicImpressionEmploi_RS_PrioriteLegende"), 8, 167, 236);
  // The legend is not one of the mark bits, hence its own model method. No redraw follows, since
  // the box already shows the new state.
  CBPrioriteLegende->OnClick = [this](QWidget*) { Modele.CocherLegende(CBPrioriteLegende->Checked()); };
  GroupeArbre = cadreRendu(this, ressourceRendu(RS_Contenu), 260, 0, 260, 216);
  TreeControlRenduCours = new TBVSkinTreeControl(GroupeArbre);
  TreeControlRenduCours->setGeometry(8, 18, 244, 190);
  TreeControlRenduCours->SetAvecChoixReduction(true);
  TreeControlRenduCours->SetAvecGlisserDeplacer(true);
  // The model is told at each mouse release, with true if a node lies under the pointer and false
  // if the release fell on an empty part of the tree.
  TreeControlRenduCours->OnMouseUp = [this](QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
    Modele.RelacherArbre(TreeControlRenduCours->NoeudEnXY(x, y) != nullptr);
  };
  // Wraps the control, so it comes after its creation. At destruction the wrapper goes first:
  // members are destroyed before QWidget deletes its child widgets.
  arbre_ = std::make_unique<TArbreContenuKit>(*TreeControlRenduCours);
}

TFrameImpGrilleContenu::~TFrameImpGrilleContenu() = default;

// Displays the marks only. The tree of course contents is filled by RemplirArbre, which is not
// called from here.
void TFrameImpGrilleContenu::Initialiser(TOptionsImprimableGrilleZOK& options, TRenduCoursZOK& rendu,
                                         std::uint8_t drapeaux, std::function<void()> surChangement) {
  Modele.Initialiser(options, rendu, drapeaux, std::move(surChangement));
  Montrer();
}

// Changes the options behind the marks and shows them again, but leaves the nodes of the tree as
// they are.
void TFrameImpGrilleContenu::SetOptions(TOptionsImprimableGrilleZOK& options) {
  Modele.SetOptions(options);
  Montrer();
}

void TFrameImpGrilleContenu::RemplirArbre() { Modele.RemplirArbre(*arbre_); }

void TFrameImpGrilleContenu::SetOccupationVisible(bool v) {
  Modele.SetOccupationVisible(v);
  Montrer();
}

void TFrameImpGrilleContenu::SetLibelleOccupation(const std::string& texte) {
  Modele.SetLibelleOccupation(texte);
  CheckBoxOccupation->SetCaption(QString::fromStdString(texte));
}

void TFrameImpGrilleContenu::Montrer() {
  const std::pair<TBVSkinCheckBox*, std::uint8_t> marques[] = {
      {CheckBoxIndispo, 0x01}, {CheckBoxVoeux, 0x02}, {CheckBoxIndispoSouple, 0x04}, {CheckBoxOccupation, MarqueOccupationGrille},
      {CBPriorite1, 0x10},     {CBPriorite2, 0x20},   {CheckBoxDemiJourneesNonTravaillees, 0x40}};
  // One under the other in their group, the hidden occupation box leaving no gap; a host that
  // moved the priorities into a group of their own has them stacked there from its top.
  int y = 20, yAutre = 20;
  // With every box in the group the marks run from y 20 to 146 and the legend lands at 167. With
  // occupation hidden, the priorities move up to 83 and 104, the half-days to 125 and the legend
  // to 146.
  for (const auto& [c, bit] : marques) {
    c->SetCoche(Modele.Marque(bit));
    const bool priorite = c == CBPriorite1 || c == CBPriorite2;
    // Occupation follows the model, the two priorities follow the frame's own PrioritesVisibles,
    // and the other marks are always shown.
    const bool visible = c == CheckBoxOccupation ? Modele.OccupationVisible : !priorite || PrioritesVisibles;
    c->setVisible(visible);
    if (!visible) continue;
    // A reference, so that adding 21 below advances the right counter. Priorities moved by the
    // host to another group stand at y 20 and 41 there, without leaving a hole in this one.
    int& rang = c->parentWidget() == GroupeMarques ? y : yAutre;
    c->move(8, rang);
    rang += 21;
  }
  if (!PrioritesVisibles) CBPrioriteLegende->hide();
  // Placed after the loop because it needs the final counters: it goes below the last visible box
  // of whichever group holds it, for example y 62 under two priorities in their own group.
  CBPrioriteLegende->move(8, CBPrioriteLegende->parentWidget() == GroupeMarques ? y : yAutre);
  CBPrioriteLegende->SetCoche(Modele.Legende());
  CBPrioriteLegende->setEnabled(Modele.LegendeActive);
}

// Creates the bottom row of a grid print dialog. The buttons belong to fiche as their parent, and
// the returned pointers only give access to them, so they must not be used once fiche is gone.
// lancer is copied into two handlers and called with true for the preview and false for printing;
// it must not be empty, as calling an empty std::function throws.
TBoutonsDialogueGrille CreerBoutonsDialogueGrille(QWidget& fiche, int y, std::function<void(bool apercu)> lancer) {
  TBoutonsDialogueGrille b;
  b.Fermer = new TBVbsSkinButton(&fiche);
  b.Fermer->SetCaption(TraduitCadreImpression("FicImpressionEmploiFermer"));
  b.Fermer->setGeometry(4, y, 100, 25);
  b.Fermer->OnClick = [&fiche](QWidget*) { fiche.close(); };
  b.Apercu = new TBVbsSkinButton(&fiche);
  b.Apercu->SetCaption(TraduitCadreImpression("FicImpressionEmploiApercuAvantImpression"));
  b.Apercu->setGeometry(552, y, 100, 25);
  b.Apercu->OnClick = [lancer](QWidget*) { lancer(true); };
  // Left without a caption here, because its text depends on the output target:
  // AppliquerCibleGrille sets it.
  b.Imprimer = new TBVbsSkinButton(&fiche);
  b.Imprimer->setGeometry(660, y, 100, 25);
  b.Imprimer->OnClick = [lancer](QWidget*) { lancer(false); };
  return b;
}

// Brings the rest of the dialog into line with the target chosen in its frame, and returns the
// target's number. It has to be called again after each change of target, since the caption, the
// margins and the orientation are set only at the time of the call.
std::uint8_t AppliquerCibleGrille(TFrameImpGrilleCible& cible, TFrameImpGrillePage& page,
                                  TFrameImpGrilleDisposition& disposition, TListeCibleRapport& cibles, TRapport& rapport,
                                  TBVbsSkinButton& imprimer) {
  const std::uint8_t numero = cible.Modele.Cible;
  // When the list has no target under this number, the report keeps the one it had, while the
  // caption and the returned number still follow the choice.
  if (TCibleRapport* c = cibles.GetCible(numero)) rapport.SetCible(c, numero);
  imprimer.SetCaption(TraduitCadreImpression(numero == CibleGrillePDF ? "VclQrImprimanteGenererUnPdf"
                                                                      : "FicImpressionEmploiImprimer"));
  // Comes after SetCible, so that the report already has its new target when the margins are
  // applied.
  page.AppliquerMargesCible();
  // Only an output value: it is read below solely when OrientationImposee returns true.
  bool portrait = false;
  const bool imposee = cible.Modele.OrientationImposee(portrait);
  // Testing one radio covers both, since the constructor of the layout frame creates them
  // together.
  if (disposition.RadioButtonPortrait != nullptr) {
    disposition.RadioButtonPortrait->setEnabled(!imposee);
    disposition.RadioButtonPaysage->setEnabled(!imposee);
    if (imposee) {
      // The sense is reversed: ChoisirOrientation expects true for landscape, so an imposed
      // portrait passes false. Montrer has to be called by hand here, because the change does not
      // come through a click on the radios.
      disposition.Modele.ChoisirOrientation(!portrait);
      disposition.Montrer();
    }
  }
  return numero;
}

}  // namespace brevanor
