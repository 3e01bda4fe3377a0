/*
 * Builds and runs the page where the hours of the day's places are set, with one panel of controls
 * for the screen and one for print. The model owns the data: handlers pass a click or a typed
 * value to it, then AfficherFace copies the model's rows back into the controls, so a control is
 * not a source of truth. Time and name fields open their in-place entry when they gain focus, and
 * Enter moves the focus on, which opens the next entry. The model also calls back into the page to
 * open a session and to repaint the previews. The model must be created before the faces are
 * built, and the panels must be destroyed before it.
 */
#include "ui/parameters/FicheParametreEtablissementHoraires.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "engine/placement/ContexteMoteur.h"
#include "kernel/Traduire.h"
#include "model/reference/JoursOuvres.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/grid/models/SemaineGrille.h"
#include "ui/kit/Activation.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/parameters/FicheParametresPrincipale.h"

namespace brevanor {

namespace {

// The layout: the title bar, the margins, the rows' controls within their columns, the right
// part of each face.
constexpr int fehTitre = 24, fehMarge = 8, fehLibelles = 18, fehCase = 16, fehChamp = 17, fehLargeurChamp = 42;
constexpr int fehLargeurNom = 30, fehDroite = 300, fehBouton = 26;
// A TColor holds its bytes as blue, green, red: 0x80FFFF is blue 80, green FF, red FF, a light
// yellow. VersQColor is needed before Qt can use one.
constexpr TColor fehGrisFin = 0xE1E1E1, fehBlanc = 0xFFFFFF, fehJaune = 0x80FFFF, fehArgent = 0xC0C0C0;

QString fehTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
QString fehQ(const std::string& t) { return QString::fromStdString(t); }

TBVLabel* fehLibelle(QWidget* parent, const char* nom, const QString& texte, const QRect& zone) {
  auto* l = new TBVLabel(parent);
  l->setObjectName(nom);
  l->SetCaption(texte);
  l->setGeometry(zone);
  l->SetTransparent(true);
  return l;
}

// T can be a check box or a radio button: it needs a constructor from a parent widget, plus
// SetCaption and SetTransparent.
template <class T>
T* fehBoite(QWidget* parent, const char* nom, const QString& texte, const QRect& zone) {
  auto* c = new T(parent);
  c->setObjectName(nom);
  c->SetCaption(texte);
  c->setGeometry(zone);
  c->SetTransparent(true);
  return c;
}

// Sees the keys typed into the open in-place entry: whether the last one was Enter.
class fehToucheEntree : public QObject {
 public:
  // The filter sits on the application because the entry's widget does not exist yet when this
  // object is built. It must therefore live just as long as the entry it watches, and the
  // destructor removes it.
  fehToucheEntree() { QCoreApplication::instance()->installEventFilter(this); }
  ~fehToucheEntree() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool Entree = false;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const TContexteKit* kit = ContexteKit();
      const auto* w = qobject_cast<QWidget*>(objet);
      // Qt also shows an application filter the same key on its way through the window object,
      // which is not a QWidget. The cast drops that pass, and the comparison drops keys meant for
      // other widgets.
      const bool dansSaisie = w != nullptr && ((kit != nullptr && w == kit->SaisieDureeEnCours) ||
                                               (kit != nullptr && w == kit->EditeurTexte));
      if (dansSaisie) {
        const int touche = static_cast<QKeyEvent*>(e)->key();
        // Each key overwrites the flag, so Enter followed by a digit leaves it false. What counts
        // is the key that ended the entry.
        Entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
      }
    }
    // Returning false lets the key go on to the entry, since this object observes and consumes
    // nothing.
    return false;
  }
};

}  // namespace

// --- The fields ------------------------------------------------------------------------------

TChampHoraire::TChampHoraire(QWidget* parent) : TBVLabel(parent) {
  // Click focus keeps the fields out of the Tab chain. Focus comes from a press or from setFocus,
  // and focusInEvent turns either into an entry.
  setFocusPolicy(Qt::ClickFocus);
  setAlignment(Qt::AlignCenter);
  SetParentColor(false);
}

void TChampHoraire::paintEvent(QPaintEvent* e) {
  // The label paints first so that the border lies on top of its background.
  TBVLabel::paintEvent(e);
  if (!Bordure) return;
  QPainter p(this);
  p.setPen(VersQColor(0x808080));
  // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so the
  // rectangle is reduced by one to keep them inside the field.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TChampHoraire::mouseDoubleClickEvent(QMouseEvent* e) {
  if (OnDblClick) ProtegerGestionnaire(OnDblClick);
  e->accept();
}
// The base class is not called and the event is accepted, so a press stops here and does not reach
// the grid behind the field. Qt gives the focus before it delivers the press, but OnEnter is
// queued, so OnMouseDown can end an open entry before the new one starts.
void TChampHoraire::mousePressEvent(QMouseEvent* e) {
  if (OnMouseDown) ProtegerGestionnaire(OnMouseDown);
  e->accept();
}
void TChampHoraire::mouseReleaseEvent(QMouseEvent* e) {
  if (OnClick) ProtegerGestionnaire(OnClick);
  e->accept();
}
// The queued call has the field as its context object, so Qt drops it if the field is destroyed
// before the event loop gets to it.
void TChampHoraire::focusInEvent(QFocusEvent* e) {
  TBVLabel::focusInEvent(e);
  // The entry opens once the focus change is over.
  if (OnEnter) QMetaObject::invokeMethod(this, [this] { ProtegerGestionnaire(OnEnter); }, Qt::QueuedConnection);
}

// --- The grid of a face ----------------------------------------------------------------------

TGrilleSaisieHoraires::TGrilleSaisieHoraires(QWidget* parent, const TModelePageHoraires& modele)
    : QWidget(parent), Modele(modele) {}

// The left edge is the sum of the widths before the column: 0, 144, 168. Column 3 gives 260, the
// full width of the grid, and larger values stop there too.
int TGrilleSaisieHoraires::XColonne(int colonne) {
  int x = 0;
  for (int c = 0; c < colonne && c < 3; ++c) x += LargeurColonnes[c];
  return x;
}

void TGrilleSaisieHoraires::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int n = static_cast<int>(Modele.N);
  // The bottom of the last place. The fills below go one pixel further so that the closing
  // separator is drawn over a coloured background.
  const int bas = TModelePageHoraires::PasLigne * n;
  for (int c = 0; c < 3; ++c)
    p.fillRect(QRect(XColonne(c), 0, LargeurColonnes[c], bas + 1),
               VersQColor(c == 1 ? CouleurGrille : CouleurColonnes));
  // The separators between the places, as the week grids draw them: full on a sequence
  // boundary, dotted on its half, light otherwise.
  const auto pas = static_cast<int>(Modele.P);
  // The preview grid's separator callback passes TraitPas the same step and offset. Change both
  // together, or the preview will no longer match this grid.
  const int decale = Modele.R ? Modele.A : 0;
  // There is one more line than there are places: 20 places give 21 lines. The last one is forced
  // to full, even when the day ends in the middle of a sequence.
  for (int k = 0; k <= n; ++k) {
    const int y = TModelePageHoraires::PasLigne * k;
    const TTraitPas trait = k == n ? TTraitPas::Plein : TraitPas(k, pas, decale);
    QPen stylo(VersQColor(trait == TTraitPas::Tiers ? fehArgent : TColor{0x808080}));
    if (trait == TTraitPas::Demi) stylo.setStyle(Qt::DotLine);
    p.setPen(stylo);
    p.drawLine(0, y, width() - 1, y);
  }
}

// --- The print previews ----------------------------------------------------------------------

TApercuImpressionHoraires::TApercuImpressionHoraires(QWidget* parent, const TModelePageHoraires& modele,
                                                     bool parSequence)
    : QWidget(parent), Modele(modele), ParSequence(parSequence) {}

int TApercuImpressionHoraires::RowCount() const { return static_cast<int>(Modele.S); }

QRect TApercuImpressionHoraires::RectangleCellule(int colonne, int ligne) const {
  const int x = colonne == 0 ? 0 : TModelePageHoraires::LargeurColonneHeures;
  const int l = colonne == 0 ? TModelePageHoraires::LargeurColonneHeures : TModelePageHoraires::LargeurColonneCours;
  // Scrolling is done by subtraction: with LigneHaut at 2, row 2 is at the top and row 0 lies two
  // heights above the control, where painting is clipped.
  return {x, (ligne - LigneHaut) * HauteurLigne(), l, HauteurLigne()};
}

void TApercuImpressionHoraires::wheelEvent(QWheelEvent* e) {
  // Counts the whole rows that fit. The inner maximum avoids a division by zero, and the outer one
  // keeps at least one row when the control is shorter than a row.
  const int visibles = std::max(1, height() / std::max(1, HauteurLigne()));
  // One wheel event moves one row, whatever the size of its delta. The top row stops where the
  // last page is full: 10 rows with 4 visible allow 0 to 6, and when all the rows fit it stays at
  // 0.
  const int haut = std::clamp(LigneHaut + (e->angleDelta().y() < 0 ? 1 : -1), 0, std::max(0, RowCount() - visibles));
  if (haut != LigneHaut) {
    LigneHaut = haut;
    update();
  }
  // Accepted even when nothing moved, so that reaching either end of the list does not start
  // scrolling a parent.
  e->accept();
}

void TApercuImpressionHoraires::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const int u = Modele.U;
  const auto apercu = Modele.ApercuGrille();
  // Both lists are indexed by row below, so the model must supply at least RowCount() entries in
  // each.
  const auto noms = Modele.ApercuSequences();
  p.setFont(PoliceKit("Arial", 8));
  for (int r = 0; r < RowCount(); ++r) {
    const QRect heures = RectangleCellule(0, r);
    // Tops increase with the row number, so the first row below the control ends the loop.
    if (heures.top() >= height()) break;
    p.setPen(VersQColor(fehArgent));
    p.drawRect(heures.adjusted(0, 0, -1, -1));
    p.drawRect(RectangleCellule(1, r).adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    if (ParSequence) {
      p.drawText(QRect(heures.left(), heures.top() + heures.height() / 3, heures.width(), u), Qt::AlignCenter,
                 fehQ(noms[static_cast<std::size_t>(r)]));
      continue;
    }
    const auto& lignes = apercu[static_cast<std::size_t>(r)];
    for (std::size_t j = 0; j < lignes.size(); ++j) {
      if (lignes[j].Texte.empty()) continue;
      // The cell is cut into strips of u pixels, and the position in the list chooses the strip.
      // An empty text is skipped above but still takes up its strip, so the texts after it keep
      // their height.
      const QRect zone(heures.left(), heures.top() + static_cast<int>(j) * u, heures.width(), u);
      // The pen is set again for each text because the rule drawn below leaves it silver.
      p.setPen(Qt::black);
      // Centred text may be taller than its strip. At the top edge of the control its upper part
      // would be cut off, so there it is aligned to the top and allowed to spill downwards.
      p.drawText(zone, (zone.top() <= 0 ? Qt::AlignTop : Qt::AlignVCenter) | Qt::AlignHCenter | Qt::TextDontClip,
                 fehQ(lignes[j].Texte));
      if (lignes[j].Filet) {
        p.setPen(VersQColor(fehArgent));
        // Even strips have the rule along their top and odd strips along their bottom.
        const int y = j % 2 == 0 ? zone.top() : zone.bottom();
        p.drawLine(zone.left() + 4, y, zone.right() - 4, y);
      }
    }
  }
  // The sample cards in the second column.
  const int hLettre = QFontMetrics(p.font()).boundingRect(QChar('W')).height();
  for (const TCarteExemple& c : TModelePageHoraires::CartesExemple(RowCount())) {
    // Taking the position of row 0 includes the scroll offset, so the cards move with the rows.
    const QRect colonne = RectangleCellule(1, 0);
    // Cards are placed in half rows: with rows of 30 pixels, a card from 1 to 4 starts at 15 and
    // is 45 high, before the two-pixel gap above and below.
    const int haut = colonne.top() + c.DebutDemiLignes * HauteurLigne() / 2;
    const int hauteur = (c.FinDemiLignes - c.DebutDemiLignes) * HauteurLigne() / 2;
    const QRect carte(colonne.left() + 4, haut + 2, colonne.width() - 8, hauteur - 4);
    p.fillRect(carte, VersQColor(fehJaune));
    p.setPen(Qt::black);
    p.drawRect(carte.adjusted(0, 0, -1, -1));
    // The lines share the card's height but are never taller than a letter: a 40-pixel card with
    // divisor 2 and 11-pixel letters gives min(20, 11) = 11.
    const int hLigne = std::min(carte.height() / c.DiviseurHauteurLigne, hLettre);
    for (std::size_t i = 0; i < c.Lignes.size(); ++i) {
      // The first line of a card is a translation key, while the others are shown as they are.
      const QString texte = i == 0 ? fehTexte(c.Lignes[i].c_str()) : fehQ(c.Lignes[i]);
      p.drawText(QRect(carte.left(), carte.top() + 2 + static_cast<int>(i) * hLigne, carte.width(), hLigne),
                 Qt::AlignCenter, texte);
    }
  }
}

// --- The page --------------------------------------------------------------------------------

TFicheParametreEtablissementHoraires::TFicheParametreEtablissementHoraires(QWidget* owner,
                                                                           TContexteApplication& application,
                                                                           TContexteParametres& parametres,
                                                                           bool consultation)
    : TBVSkinFrame(owner),
      Application(application),
      ModelePage(std::make_unique<TModelePageHoraires>(application, parametres, static_cast<IServicesPageHoraires&>(*this),
                                                      consultation)) {
  setObjectName("FicheParametreEtablissementHoraires");
  resize(744, 500);
  // The grids draw their outer columns in a skin colour, which is known only once the skin data is
  // ready. Grilles starts filled with null, hence the test in the loop.
  OnPostInitSkinData = [this](TBVbsSkinData* d) {
    // PanelHorairesGlobalPostInitSkinData: the first colour of the set for the cells.
    for (TGrilleSaisieHoraires* g : Grilles)
      if (g != nullptr) {
        g->CouleurColonnes = d->SkinJeuxCouleurs().Light;
        g->update();
      }
  };

  PanelTitre = new TBVSkinPanelTitre(this);
  PanelTitre->setObjectName("PanelTitre");
  PanelTitre->SetCaption(fehTexte("FicParametreEtablissementHorairesTitre"));
  PanelTitre->SetBoutonAide(true);
  CmdHorairesAffichees = fehBoite<TBVSkinRadioButton>(PanelTitre, "CmdHorairesAffichees",
                                                     fehTexte("FicEtatBtnHorairesAffichees"), {0, 4, 170, fehCase});
  CmdHorairesImprimees = fehBoite<TBVSkinRadioButton>(PanelTitre, "CmdHorairesImprimees",
                                                     fehTexte("FicEtatBtnHorairesImprimees"), {0, 4, 270, fehCase});
  CmdHorairesAffichees->OnClick = [this](QWidget*) { CmdHorairesAfficheesClick(TFaceHoraires::Ecran); };
  CmdHorairesImprimees->OnClick = [this](QWidget*) { CmdHorairesAfficheesClick(TFaceHoraires::Impression); };

  // ConstruireFace takes its row count, heights and positions from the model, so the model has to
  // be filled first.
  ModelePage->Creer();
  for (const TFaceHoraires f : {TFaceHoraires::Ecran, TFaceHoraires::Impression}) ConstruireFace(f);

  // The screen face's options and preview grid.
  TBVSkinPanel* ecran = PanneauxFaces[0];
  LabelHorairesGrilles = fehLibelle(ecran, "LabelHorairesGrilles",
                                    fehTexte("FicParametreEtablissementHorairesAfficherDansGrille"),
                                    {fehDroite, fehMarge, 220, fehLibelles});
  RadioAfficherHoraires = fehBoite<TBVSkinRadioButton>(ecran, "RadioAfficherHoraires", fehTexte("FicEtatRadioAfficherHoraires"),
                                                      {fehDroite + 12, fehMarge + 20, 150, fehCase});
  RadioAfficherSequences = fehBoite<TBVSkinRadioButton>(ecran, "RadioAfficherSequences",
                                                       fehTexte("FicEtatRadioAfficherSequences"),
                                                       {fehDroite + 12, fehMarge + 38, 150, fehCase});
  // Garde is up while the page itself sets controls, and a click handler running then must not
  // write back to the model. Both faces are reloaded because the choice is a single model setting,
  // not one per face.
  const auto radioSequences = [this](bool sequences) {
    if (ModelePage->Garde) return;
    (void)ModelePage->ChoisirAffichageSequences(sequences);
    AfficherFace(TFaceHoraires::Ecran);
    AfficherFace(TFaceHoraires::Impression);
  };
  RadioAfficherHoraires->OnClick = [radioSequences](QWidget*) { radioSequences(false); };
  RadioAfficherSequences->OnClick = [radioSequences](QWidget*) { radioSequences(true); };
  fehLibelle(ecran, "LabelPreVisualisation", fehTexte("FicParametreEtablissementHorairesPreVisu"),
             {fehDroite, fehMarge + 130, 200, fehLibelles});
  GrilleExemple = TBVCustomGrille::Creer<TBVCustomGrille>(ecran);
  GrilleExemple->setObjectName("GrilleExemple");
  GrilleExemple->SetEpaisseurTitreLignes(40);
  GrilleExemple->SetEpaisseurTitreColonnes(18);
  GrilleExemple->OnDrawCell = [](QWidget*, QPainter& p, int, int, const TRect& r) {
    p.fillRect(VersQRect(r), VersQColor(fehBlanc));
  };
  // The direct cast relies on TTraitPas and TSeparateurGrille giving the same numbers to the same
  // kinds of line.
  GrilleExemple->SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle, const TCoordonneeGrille& c) {
    const TModelePageHoraires& m = *ModelePage;
    return static_cast<TSeparateurGrille>(TraitPas(c.Y, static_cast<int>(m.P), m.R ? m.A : 0));
  };

  // The print face's previews.
  TBVSkinPanel* imprimees = PanneauxFaces[1];
  fehLibelle(imprimees, "LabelApercu", fehTexte("FicEtatApercu"), {fehDroite, fehMarge, 220, fehLibelles});
  fehLibelle(imprimees, "LabelOptionGrille", "\"" + fehTexte("FicEtatGrille") + "\"",
             {fehDroite, fehMarge + 22, 190, fehLibelles});
  fehLibelle(imprimees, "LabelOptionSequence", "\"" + fehTexte("FicEtatSequence") + "\"",
             {fehDroite + 210, fehMarge + 22, 190, fehLibelles});
  fehLibelle(imprimees, "Label6", fehTexte("FicEtatHoraires"), {fehDroite, fehMarge + 42, 80, fehLibelles});
  fehLibelle(imprimees, "Label37", fehTexte("FicEtatImprimerSequences"), {fehDroite + 210, fehMarge + 42, 80, fehLibelles});
  // Both previews keep a reference to the model and read it at each paint, so an update() is
  // enough to refresh them. The last argument selects times (false) or sequence names (true).
  ListeImpression = new TApercuImpressionHoraires(imprimees, *ModelePage, false);
  ListeImpression->setObjectName("ListeImpression");
  ListeSequences = new TApercuImpressionHoraires(imprimees, *ModelePage, true);
  ListeSequences->setObjectName("ListeSequences");

  const bool actives = ModelePage->CommandesActives();
  for (QWidget* w : std::initializer_list<QWidget*>{CasesRepartir[0], CasesRepartir[1], RadioAfficherSequences,
                                                    RadioAfficherHoraires, BoutonsReinit[0], BoutonsReinit[1]})
    DefinirActivation(w, actives);
  {
    // Raised for this block because setting the two radios is a load from the model, not a choice
    // by the user.
    const TGardeValeur<bool> garde(ModelePage->Garde, true);
    RadioAfficherHoraires->SetCoche(!ModelePage->AffichageSequences);
    RadioAfficherSequences->SetCoche(ModelePage->AffichageSequences);
  }
  // Runs after all the controls exist, since it touches both panels, the title bar and the
  // previews.
  MettreAJourPanelAffichageHoraire();
  Disposer();
}

TFicheParametreEtablissementHoraires::~TFicheParametreEtablissementHoraires() {
  // FormDestroy: the rows' controls go with their panels, before the model.
  for (TBVSkinPanel*& p : PanneauxFaces) {
    // C++ destroys the members before QWidget deletes its children, so without this the grids and
    // previews would outlive the model they refer to. A deleted child leaves its parent's list, so
    // Qt does not delete it again.
    delete p;
    p = nullptr;
  }
}

// Returns null when there is no application context or no current base, so the caller has to
// handle a missing page.
TBVSkinFrame* TFicheParametreEtablissementHoraires::Creer(const TDemandePageParametres& demande) {
  TContexteApplication* application = demande.Groupes.Application;
  if (application == nullptr || application->BaseCourante() == nullptr) return nullptr;
  auto* page = new TFicheParametreEtablissementHoraires(demande.Proprietaire, *application, demande.Groupes.Contexte,
                                                        demande.Groupes.Conditions.SessionEnConsultation());
  page->Initialiser();
  return page;
}

// Fills slot f of each per-face array, so it runs once for each face. The widgets hang from the
// face's panel, and deleting that panel frees them all.
void TFicheParametreEtablissementHoraires::ConstruireFace(TFaceHoraires face) {
  const auto f = static_cast<std::size_t>(face);
  const bool impression = face == TFaceHoraires::Impression;
  TModelePageHoraires& m = *ModelePage;
  auto* panneau = new TBVSkinPanel(this);
  panneau->setObjectName(impression ? "PanelHorairesImprimees" : "PanelHoraires");
  panneau->SetBevelOuter(bvNone);
  PanneauxFaces[f] = panneau;

  // The start box and field, then the end box and field, in the first column.
  const int xCaseDebut = 6, xDebut = xCaseDebut + fehCase + 4, xCaseFin = xDebut + fehLargeurChamp + 8,
            xFin = xCaseFin + fehCase + 4;
  // The positions above come to 6, 26, 76 and 96, so the end field stops at 138, inside the first
  // column's 144. The headings stand on the panel, not in the scrolled grid, so they add the left
  // margin that Disposer gives the scroll box.
  const int xDefilement = fehMarge;
  fehLibelle(panneau, impression ? "LabelDebutImp" : "LabelDebut", fehTexte("FicParametreEtablissementHorairesDebut"),
             {xDefilement + xDebut, fehMarge, fehLargeurChamp, fehLibelles})
      ->setAlignment(Qt::AlignCenter);
  fehLibelle(panneau, impression ? "LabelFinImp" : "LabelFin", fehTexte("FicParametreEtablissementHorairesFin"),
             {xDefilement + xFin, fehMarge, fehLargeurChamp, fehLibelles})
      ->setAlignment(Qt::AlignCenter);
  auto* repartir = fehBoite<TBVSkinCheckBox>(panneau, impression ? "CBModifHorairesImprimees" : "CheckRepartir",
                                            fehTexte("FicParametreEtablissementHorairesRepercuter"),
                                            {fehDroite, impression ? 430 : fehMarge + 62, 300, fehCase});
  // Both faces have this box for one shared option. They are set from the model's answer rather
  // than from the click, so they agree even if the model keeps its old value.
  repartir->OnClick = [this, repartir](QWidget*) {
    ModelePage->ChoisirPropagation(repartir->Checked());
    for (TBVSkinCheckBox* c : CasesRepartir) c->SetCoche(ModelePage->Propager());
  };
  CasesRepartir[f] = repartir;
  auto* reinit = new TBVbsSkinButton(panneau);
  reinit->setObjectName(impression ? "BtnReinitHoraireImp" : "ReinitialiserHoraires");
  reinit->UseSkinSize = false;
  reinit->SetCaption(fehTexte("WinEtatReinitialiserHoraires"));
  reinit->setGeometry(fehDroite, impression ? 454 : fehMarge + 86, 170, fehBouton);
  reinit->OnClick = [this](QWidget*) {
    (void)ModelePage->Reinitialiser();
    AfficherFace(TFaceHoraires::Ecran);
    AfficherFace(TFaceHoraires::Impression);
  };
  BoutonsReinit[f] = reinit;

  auto* defilement = new TBVbsSkinScrollBox(panneau);
  defilement->setObjectName(impression ? "ScrollBoxImp" : "ScrollBox");
  defilement->setFrameShape(QFrame::NoFrame);
  defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Defilements[f] = defilement;
  // Created without a parent because setWidget hands it to the scroll box further down.
  auto* grille = new TGrilleSaisieHoraires(nullptr, m);
  grille->setObjectName(impression ? "GrilleSaisieImpression" : "GrilleSaisieHoraire");
  // The screen face is 24 pixels taller to make room for the end-of-day box under the last row.
  grille->resize(TGrilleSaisieHoraires::XColonne(3), m.HauteurGrille() + (impression ? 0 : 24));
  Grilles[f] = grille;
  auto* barre = new TZoKPanel(grille);
  barre->setObjectName(impression ? "PanelBarreHoraireDPI" : "PanelBarreHoraireDPE");
  barre->SetBevelOuter(bvNone);
  barre->SetColor(0);
  barre->setGeometry(TGrilleSaisieHoraires::XColonne(1), m.YBarreMiJournee(), TGrilleSaisieHoraires::LargeurColonnes[1],
                     3);
  BarresMiJournee[f] = barre;

  // The end times in 8 points with the application's large fonts, else 6.
  const TContexteKit* kit = ContexteKit();
  // Each link of the chain may be absent, and the smaller size then applies.
  const IApplicationKit* appli = kit != nullptr && kit->EtatAffichages ? kit->EtatAffichages->Application : nullptr;
  const int tailleFin = appli != nullptr && appli->GrandesPolices() ? 8 : 6;
  const int xSequence = TGrilleSaisieHoraires::XColonne(2) + 6;
  // The vector gets its full size here. The loop holds references to its elements, which would
  // dangle if it grew while rows were being added.
  Lignes[f].assign(m.N, TControlesLigne{});
  for (std::uint32_t k = 0; k < m.N; ++k) {
    const TLigneHoraire& l = m.Faces[f][k];
    TControlesLigne& c = Lignes[f][k];
    const int y = l.Y;
    c.CaseDebut = fehBoite<TBVSkinCheckBox>(grille, "CaseDebut", {}, {xCaseDebut, y + 3, fehCase, fehCase});
    c.ChampDebut = new TChampHoraire(grille);
    // Tags tell the fields apart: in row 3 the start field has 3 and the end field 10003. A
    // sequence field carries its sequence number, which SaisirLibelleSequence searches for.
    c.ChampDebut->Tag = static_cast<int>(k);
    c.ChampDebut->setFont(PoliceKit("Arial", 8, true));
    c.ChampDebut->SetColor(fehBlanc);
    c.ChampDebut->setGeometry(xDebut, y + 2, fehLargeurChamp, fehChamp);
    c.CaseFin = fehBoite<TBVSkinCheckBox>(grille, "CaseFin", {}, {xCaseFin, y + 28, fehCase, fehCase});
    c.ChampFin = new TChampHoraire(grille);
    c.ChampFin->Tag = 10000 + static_cast<int>(k);
    c.ChampFin->setFont(PoliceKit("Arial", tailleFin, true));
    c.ChampFin->SetColor(impression ? fehBlanc : fehGrisFin);
    c.ChampFin->setGeometry(xFin, y + 27, fehLargeurChamp, fehChamp);
    // 0 stands for the start and 1 for the end, here and in EntrerSaisieHoraire. The handlers copy
    // bord and k, because these loop variables are gone by the time a handler runs.
    for (const std::uint32_t bord : {0u, 1u}) {
      TChampHoraire* champ = bord == 0 ? c.ChampDebut : c.ChampFin;
      champ->OnDblClick = [champ] { champ->setFocus(Qt::MouseFocusReason); };
      champ->OnMouseDown = [this] { SortieSiEnSaisie(); };
      champ->OnEnter = [this, face, bord, k] { EntrerSaisieHoraire(face, bord, k); };
      DefinirActivation(champ, m.ChampsHeuresActifs());
    }
    // Only the face on show is reloaded. The hidden one catches up when
    // MettreAJourPanelAffichageHoraire brings it forward.
    c.CaseDebut->OnClick = [this, k](QWidget*) {
      (void)ModelePage->BasculerAffichageDebut(k);
      AfficherFace(ModelePage->Face());
    };
    c.CaseFin->OnClick = [this, k](QWidget*) {
      (void)ModelePage->BasculerAffichageFin(k);
      AfficherFace(ModelePage->Face());
    };
    // Rows without a sequence keep null in CaseSequence and ChampSequence, so code that walks the
    // rows has to test for it.
    if (l.AvecSequence) {
      const std::uint32_t s = l.Sequence;
      c.CaseSequence =
          fehBoite<TBVSkinCheckBox>(grille, "CaseSequence", {}, {xSequence, l.YSequence - 8, fehCase, fehCase});
      c.ChampSequence = new TChampHoraire(grille);
      c.ChampSequence->Tag = static_cast<int>(s);
      c.ChampSequence->Bordure = true;
      c.ChampSequence->setGeometry(xSequence + fehCase + 6, l.YSequence - 9, fehLargeurNom + 10, fehChamp + 1);
      // The box pointer is copied into cs because c is a local reference that ends with the loop.
      // The model receives the state wanted, not a request to toggle.
      c.CaseSequence->OnClick = [this, s, cs = c.CaseSequence](QWidget*) {
        (void)ModelePage->ModifierAffichageSequence(s, cs->Checked());
        AfficherFace(ModelePage->Face());
      };
      // In consultation the name fields get no handlers at all. The time fields do get theirs, and
      // EntrerSaisieHoraire turns the entry away.
      if (!m.Consultation) {
        TChampHoraire* champ = c.ChampSequence;
        champ->OnClick = [champ] { champ->setFocus(Qt::MouseFocusReason); };
        champ->OnMouseDown = [this] { SortieSiEnSaisie(); };
        champ->OnEnter = [this, face, s] { SaisirLibelleSequence(face, s); };
      }
    }
  }
  if (!impression) {
    // The end of the day is always shown.
    const int basJournee = TModelePageHoraires::PasLigne * static_cast<int>(m.N) + 4;
    CaseFinJournee = fehBoite<TBVSkinCheckBox>(grille, "CaseFinJournee", {}, {xCaseFin, basJournee, fehCase, fehCase});
    CaseFinJournee->SetCoche(true);
    DefinirActivation(CaseFinJournee, false);
  }
  // The bar was created before the rows, and later siblings are stacked above it, so it has to be
  // raised to stay visible.
  barre->raise();
  // The grid already has its final size and all its rows. From here the scroll box owns it.
  defilement->setWidget(grille);
  defilement->verticalScrollBar()->setValue(0);
  AfficherFace(face);
}

// Copies in one direction, from the model to the controls, and can be repeated at will. The loop
// stops at the shorter of the two lists, so a face whose controls are not built yet is left alone.
void TFicheParametreEtablissementHoraires::AfficherFace(TFaceHoraires face) {
  const auto f = static_cast<std::size_t>(face);
  const TModelePageHoraires& m = *ModelePage;
  const TGardeValeur<bool> garde(ModelePage->Garde, true);
  // Consultation overrides the model's active flags for the check boxes. The sequence name field
  // further down follows the model's flag alone, so it keeps its normal look.
  const bool cases = !m.Consultation;
  for (std::size_t k = 0; k < Lignes[f].size() && k < m.Faces[f].size(); ++k) {
    const TLigneHoraire& l = m.Faces[f][k];
    TControlesLigne& c = Lignes[f][k];
    c.ChampDebut->SetCaption(fehQ(l.Debut));
    c.ChampFin->SetCaption(fehQ(l.Fin));
    for (const auto& [boite, etat] : {std::pair{c.CaseDebut, l.CaseDebut}, std::pair{c.CaseFin, l.CaseFin}}) {
      boite->setVisible(etat.Visible);
      boite->SetCoche(etat.Cochee);
      DefinirActivation(boite, etat.Active && cases);
    }
    if (c.CaseSequence != nullptr) {
      c.CaseSequence->setVisible(l.SequenceVisible);
      c.ChampSequence->setVisible(l.SequenceVisible);
      c.CaseSequence->SetCoche(l.SequenceCochee);
      DefinirActivation(c.CaseSequence, l.SequenceActive && cases);
      DefinirActivation(c.ChampSequence, l.SequenceActive);
      c.ChampSequence->SetColor(l.SequenceActive ? fehBlanc : clBtnFace);
      c.ChampSequence->SetCaption(fehQ(l.NomSequence));
    }
  }
}

// An open entry belongs to a field of the panel about to be hidden, so it is ended before the
// model changes face.
void TFicheParametreEtablissementHoraires::CmdHorairesAfficheesClick(TFaceHoraires face) {
  (void)TerminerSaisieEnCours(false);
  ModelePage->ChoisirFace(face);
  MettreAJourPanelAffichageHoraire();
}

void TFicheParametreEtablissementHoraires::MettreAJourPanelAffichageHoraire() {
  const TFaceHoraires face = ModelePage->Face();
  {
    // Covers only the title radios and the propagate boxes, because AfficherFace raises the guard
    // again for its own loading.
    const TGardeValeur<bool> garde(ModelePage->Garde, true);
    CmdHorairesAffichees->SetCoche(face == TFaceHoraires::Ecran);
    CmdHorairesImprimees->SetCoche(face == TFaceHoraires::Impression);
    for (TBVSkinCheckBox* c : CasesRepartir) c->SetCoche(ModelePage->Propager());
  }
  PanneauxFaces[0]->setVisible(face == TFaceHoraires::Ecran);
  PanneauxFaces[1]->setVisible(face == TFaceHoraires::Impression);
  AfficherFace(face);
  PanelTitre->SetIdentifiantAide(std::string(ModelePage->Aide()));
  ActualiserApercus();
}

void TFicheParametreEtablissementHoraires::ActualiserGrilleExemple() {
  // The model can ask for a refresh through ActualiserApercus before this grid exists, so a null
  // pointer means there is nothing to do yet.
  if (GrilleExemple == nullptr) return;
  const TModelePageHoraires& m = *ModelePage;
  const auto n = static_cast<int>(m.N);
  GrilleExemple->SetRowCount(n);
  GrilleExemple->SetColCount(2);
  // At most 20 rows are visible at once: 12 places show 12, and 30 places show 20.
  GrilleExemple->SetVisibleRow(std::min(n, 20));
  GrilleExemple->SetVisibleCol(2);
  GrilleExemple->SetCellulesParLigne(static_cast<int>(m.P));
  GrilleExemple->SetVertCadreAdjust(m.CadresCentres() ? caCenter : caBarre);
  QStringList jours;
  for (std::uint32_t j = 0; j < 2; ++j) jours << fehQ(TJoursOuvres::NomJourSelonPremierJour(2, j, true));
  GrilleExemple->SetTitreColonnes(jours);
  QStringList titres;
  for (const TTitreLigne& t : m.TitresGrilleExemple()) titres << fehQ(t.Texte);
  GrilleExemple->SetTitreLignes(titres);
  GrilleExemple->SetTitreLignesTransparent(true);
  GrilleExemple->SetTitreColonnesTransparent(false);
  GrilleExemple->update();
}

// Called by the model through its services interface. Without a current base there is no session
// to open, and the call does nothing.
void TFicheParametreEtablissementHoraires::SignalerModification() {
  if (TNetBase* base = Application.BaseCourante()) base->OuvrirSession();
}

void TFicheParametreEtablissementHoraires::ActualiserApercus() {
  ActualiserGrilleExemple();
  if (ListeImpression != nullptr) ListeImpression->update();
  if (ListeSequences != nullptr) ListeSequences->update();
}

template <class F>
auto TFicheParametreEtablissementHoraires::SansEchappementFermer(F&& f) {
  // The close button of the hosting window (and the window's own key preview) stop answering
  // Escape while the entry is open: Escape abandons the entry only.
  auto* fiche = dynamic_cast<TFicheParametresPrincipale*>(window());
  // The cast fails when some other window hosts the page. The entry then runs with nothing to
  // suspend, and each restoring step is skipped as well.
  TBVbsSkinButton* fermer = fiche != nullptr ? fiche->BtnFermer : nullptr;
  const bool annuler = fermer != nullptr && fermer->Cancel;
  if (fermer != nullptr) fermer->Cancel = false;
  TToucheEnfoncee touches;
  if (fiche != nullptr) {
    // The old handler is kept both for restoring it and for forwarding: keys other than Escape
    // still reach it during the entry.
    touches = fiche->OnKeyDown;
    fiche->OnKeyDown = [touches](int& touche, Qt::KeyboardModifiers m) {
      if (touche != Qt::Key_Escape && touches) touches(touche, m);
    };
  }
  // f runs to its end here, entry included, and the window's settings are put back only
  // afterwards. It has to return a value, which is passed on to the caller.
  auto resultat = f();
  if (fiche != nullptr) fiche->OnKeyDown = touches;
  if (fermer != nullptr) fermer->Cancel = annuler;
  return resultat;
}

// Reached from a field's queued OnEnter. It reads the time from the model, runs the entry over the
// field, stores the result and, after Enter, moves on to the next place.
void TFicheParametreEtablissementHoraires::EntrerSaisieHoraire(TFaceHoraires face, std::uint32_t bord,
                                                               std::uint32_t place) {
  const auto f = static_cast<std::size_t>(face);
  // Focus can arrive while a time entry is already open, and a second one must not start on top of
  // it.
  if (ModelePage->Consultation || place >= Lignes[f].size() || SaisieDureeOuverte()) return;
  TChampHoraire* champ = bord == 0 ? Lignes[f][place].ChampDebut : Lignes[f][place].ChampFin;
  // The time is looked up by edge and place, not by face. Both faces are therefore reloaded after
  // a change.
  std::int32_t minutes = ModelePage->MinutesHeure(bord, place);
  // Must be built before the entry opens, or it would miss its keys.
  fehToucheEntree touches;
  const bool valide = SansEchappementFermer([&] {
    return SaisirDuree(champ, DepuisQRect(champ->rect()), true, false, false, 1, 0, TModelePageHoraires::MinutesMax,
                       minutes);
  });
  // An abandoned entry leaves the model untouched and does not move on.
  if (!valide) return;
  const bool parEntree = touches.Entree;
  (void)ModelePage->SaisirHeure(bord, place, minutes);
  AfficherFace(TFaceHoraires::Ecran);
  AfficherFace(TFaceHoraires::Impression);
  if (!parEntree) return;
  if (const auto suivante = ModelePage->PlaceSuivante(place)) {
    TChampHoraire* prochain = bord == 0 ? Lignes[f][*suivante].ChampDebut : Lignes[f][*suivante].ChampFin;
    // The next entry opens over its field, so the field is scrolled into view before it takes the
    // focus.
    Defilements[f]->ensureWidgetVisible(prochain);
    // Taking the focus only queues the next entry, so this call returns before that one opens. A
    // run of Enter keys down the column does not pile up nested calls.
    prochain->setFocus(Qt::OtherFocusReason);
  }
}

void TFicheParametreEtablissementHoraires::SaisirLibelleSequence(TFaceHoraires face, std::uint32_t sequence) {
  const auto f = static_cast<std::size_t>(face);
  if (ModelePage->Consultation || sequence >= ModelePage->S) return;
  TChampHoraire* champ = nullptr;
  // A sequence sits on a single row, so its number is not a row index: with 4 places per sequence
  // and no offset, sequence 1 is on row 7. The field is found by its Tag instead.
  for (const TControlesLigne& c : Lignes[f])
    if (c.ChampSequence != nullptr && static_cast<std::uint32_t>(c.ChampSequence->Tag) == sequence)
      champ = c.ChampSequence;
  if (champ == nullptr) return;
  QString texte = champ->Caption();
  // The text editor reports the key that ended it, so no key filter is needed here as it is for
  // times.
  TypeToucheDeValidation finale = tvAucune;
  const bool valide = SansEchappementFermer([&] {
    return EditerTexteDansRectangle(champ, 0, DepuisQRect(champ->rect()), 3, true, false, false, ToucheRetour, finale,
                                    texte);
  });
  if (!valide) return;
  (void)ModelePage->SaisirLibelleSequence(sequence, texte.toStdString());
  AfficherFace(TFaceHoraires::Ecran);
  AfficherFace(TFaceHoraires::Impression);
  champ->update();
  // Only Return goes on to the next sequence; other ways of validating store the name and stop
  // here.
  if (finale != tvRetour) return;
  if (const auto suivante = ModelePage->SequenceSuivante(sequence))
    for (const TControlesLigne& c : Lignes[f])
      if (c.ChampSequence != nullptr && static_cast<std::uint32_t>(c.ChampSequence->Tag) == *suivante)
        c.ChampSequence->setFocus(Qt::OtherFocusReason);
}

void TFicheParametreEtablissementHoraires::SortieSiEnSaisie() {
  // A press on a field while an entry is open closes it without applying it.
  if (TContexteKit* kit = ContexteKit(); kit != nullptr && kit->SaisieDureeEnCours != nullptr) {
    // A time entry is told to end through its own mark, and the return keeps it apart from the
    // text entry handled below.
    kit->SaisieDureeEnCours->Marquer(TMarqueFinSaisie::Annule);
    return;
  }
  if (SaisieOuverte()) (void)TerminerSaisieEnCours(true);
}

void TFicheParametreEtablissementHoraires::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

// Places everything by hand from the current size, as there is no Qt layout on the page. It may
// run at any moment, so controls that do not exist yet are skipped.
void TFicheParametreEtablissementHoraires::Disposer() {
  if (PanelTitre == nullptr) return;
  PanelTitre->setGeometry(0, 0, width(), fehTitre);
  // The radios are placed from the right edge, this one first because the other is measured from
  // it. At a width of 744 it goes to 744 - 30 - 270 = 444, and the other to 444 - 10 - 170 = 264.
  CmdHorairesImprimees->move(width() - 30 - CmdHorairesImprimees->width(), 4);
  CmdHorairesAffichees->move(CmdHorairesImprimees->x() - 10 - CmdHorairesAffichees->width(), 4);
  const int hauteur = std::max(0, height() - fehTitre);
  for (std::size_t f = 0; f < 2; ++f) {
    if (PanneauxFaces[f] == nullptr) continue;
    PanneauxFaces[f]->setGeometry(0, fehTitre, width(), hauteur);
    // The 260 pixels of the grid plus 18 for the vertical scroll bar. From the margin of 8 the box
    // ends at 286, clear of the right part that starts at 300.
    const int largeur = TGrilleSaisieHoraires::XColonne(3) + 18;
    const int haut = fehMarge + fehLibelles + 4;
    // In a window 500 high the panel has 476, and the box takes 476 - 30 - 8 = 438. The maximum
    // keeps a very low window from giving a negative height.
    Defilements[f]->setGeometry(fehMarge, haut, largeur, std::max(0, hauteur - haut - fehMarge));
  }
  if (GrilleExemple != nullptr) {
    const int haut = fehMarge + 150;
    GrilleExemple->setGeometry(fehDroite, haut, std::min(300, width() - fehDroite - fehMarge),
                               std::max(0, hauteur - haut - fehMarge));
  }
  const int hautListes = fehMarge + 62;
  // The previews always end at 420, whatever the window's height, just above the propagate box
  // that the print face has at 430.
  const int hauteurListes = std::max(0, 420 - hautListes);
  const int largeurListes = TModelePageHoraires::LargeurColonneHeures + TModelePageHoraires::LargeurColonneCours;
  if (ListeImpression != nullptr) ListeImpression->setGeometry(fehDroite, hautListes, largeurListes, hauteurListes);
  // The shift of 210 is the one given to this preview's headings in the constructor, so the two
  // have to change together.
  if (ListeSequences != nullptr) ListeSequences->setGeometry(fehDroite + 210, hautListes, largeurListes, hauteurListes);
}

}  // namespace brevanor
