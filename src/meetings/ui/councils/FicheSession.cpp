/*
 * Shows and edits the day, dates and slots of a council session through one
 * TModeleDialogueSession, to which the form and the grid both keep a bare pointer. An edit is
 * pushed to the model, and Rafraichir then reads the values back, so the fields show what the
 * model kept; a drag on the grid goes through Glisser and reaches the same Rafraichir by
 * SurChangement. EnRafraichissement stops handlers from taking a refresh for user input.
 * EditerSessionConseilParDialogue creates the model, then the dialog, and must call Configurer
 * before the form is used, because Rafraichir does not test the pointer.
 */
#include "meetings/ui/councils/FicheSession.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "kernel/Traduire.h"
#include "model/establishment/HorairesSession.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor {

namespace {

constexpr int fsLargeur = 620, fsHauteurLigne = 24, fsEcartHoraire = 26, fsLargeurColonne = 130;
// Rows per course hour, in the order of the four radio buttons: both loops over the buttons pair
// them with this table by index.
constexpr std::uint32_t fsResolutions[] = {1, 2, 4, 6};
// The scrolled grid of the session's day.
constexpr int fsLargeurSession = 345, fsHauteurSession = 340;

QString fsTexte(const std::string& t) { return QString::fromStdString(t); }

QLabel* fsLibelle(QWidget* parent, const std::string& texte, int x, int y, int largeur) {
  auto* l = new QLabel(fsTexte(texte), parent);
  l->setGeometry(x, y + 2, largeur, 16);
  return l;
}

// Signals are blocked so that refilling does not look like a choice. An index past the end selects
// nothing: with 4 items, 3 selects the last and 4 gives -1.
void fsRemplir(TBVbsSkinComboBox* combo, const std::vector<std::string>& items, std::size_t choisi) {
  combo->blockSignals(true);
  combo->clear();
  for (const std::string& i : items) combo->addItem(fsTexte(i));
  combo->setCurrentIndex(choisi < items.size() ? static_cast<int>(choisi) : -1);
  combo->blockSignals(false);
}

TBVbsSkinData* fsSkin() {
  return ContexteKit() != nullptr && EtatAffichages().Application != nullptr ? EtatAffichages().Application->SkinPrincipale()
                                                                              : nullptr;
}

}  // namespace

TGrilleSessionConseil::TGrilleSessionConseil(QWidget* parent) : QWidget(parent) {
  // Qt no longer clears the background with this attribute, so paintEvent has to cover the whole
  // widget, which its first fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
}

void TGrilleSessionConseil::Configurer(TModeleDialogueSession* modele) {
  Modele = modele;
  Dimensionner();
}

void TGrilleSessionConseil::Dimensionner() {
  if (Modele == nullptr) return;
  // One more course hour is added under the rows, as room for the hour list, whose cells reach
  // half an hour-row below their line. With 40 rows and 4 rows per hour the height is 16 + 400 +
  // 40 = 456; below 32 rows the minimum of 320 replaces the rows' height.
  const int lignes = static_cast<int>(Modele->LignesGrille()) * HauteurLigne;
  resize(LargeurBandeau + LargeurGrille + 4 + LargeurHeures + 4,
         HauteurTitre + std::max(HauteurMinimale, lignes) + HauteurLigne * static_cast<int>(Modele->S()));
  update();
}

QRect TGrilleSessionConseil::PanelDebut() const {
  return Modele == nullptr ? QRect() : QRect(LargeurBandeau, YLigne(Modele->F), LargeurGrille, 4);
}

// E is the row after the last one, so the handle lies just above its top. For a session from row 8
// to 20, the start handle covers 96 to 99 and this one 212 to 215, both inside the session.
QRect TGrilleSessionConseil::PanelFin() const {
  return Modele == nullptr ? QRect() : QRect(LargeurBandeau, YLigne(Modele->E) - 4, LargeurGrille, 4);
}

// Multiplying before dividing spreads the rounding over the columns: 4 days give 40, 97, 155, 212
// and 270, and the last always lands on the grid's right edge. Passing the number of days is valid
// and gives that edge. At least one column is counted, which avoids a division by zero.
int TGrilleSessionConseil::XColonne(std::size_t colonne) const {
  const std::size_t n = std::max<std::size_t>(Modele != nullptr ? Modele->JoursGrille().size() : 1, 1);
  return LargeurBandeau + static_cast<int>(colonne * LargeurGrille / n);
}

// The order of painting matters: the row fills go first, since they would cover the lines, and the
// handles and the hatched edges come after the lines.
void TGrilleSessionConseil::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (Modele == nullptr) return;
  const TModeleDialogueSession& m = *Modele;
  const std::uint32_t s = m.S(), lignes = m.LignesGrille();
  const std::vector<std::string> jours = m.JoursGrille();
  const int bas = YLigne(lignes);
  // The day names over their columns.
  QFont f = font();
  f.setPointSize(7);
  p.setFont(f);
  p.setPen(Qt::black);
  for (std::size_t j = 0; j < jours.size(); ++j)
    p.drawText(QRect(XColonne(j), 0, XColonne(j + 1) - XColonne(j), HauteurTitre), Qt::AlignCenter,
               fsTexte(jours[j]));
  // The session's rows, and while dragging the rows it would gain or lose.
  std::uint32_t f0 = m.F, e0 = m.E;
  // Without a drag both ranges are the same, so the session's rows come out grey and no new edge
  // is drawn.
  if (Bord) std::tie(f0, e0) = m.PlageGlissee(*Bord, Lignes);
  // Walks from the lowest to the highest row of the old and new ranges. If the top of a session 8
  // to 20 is dragged to 12, rows 8 to 11 belong to the old range alone and turn yellow, while 12
  // to 19 belong to both and stay grey. Rows in neither range lie between the two when the whole
  // session is moved further than its own length.
  for (std::uint32_t l = std::min(m.F, f0); l < std::max(m.E, e0); ++l) {
    const bool avant = l >= m.F && l < m.E, apres = l >= f0 && l < e0;
    if (!avant && !apres) continue;
    p.fillRect(QRect(LargeurBandeau, YLigne(l), LargeurGrille, HauteurLigne),
               avant && apres ? QColor(192, 192, 192) : QColor(255, 255, 0));
  }
  // The row lines, black at each course hour, and the day columns.
  for (std::uint32_t l = 0; l <= lignes; ++l) {
    // With 4 rows per hour, rows 0, 4, 8 and so on get the black line. The loop includes the row
    // count itself, which closes the grid at the bottom.
    p.setPen(l % s == 0 ? QColor(0, 0, 0) : QColor(225, 225, 225));
    p.drawLine(LargeurBandeau, YLigne(l), LargeurBandeau + LargeurGrille, YLigne(l));
  }
  p.setPen(QColor(160, 160, 160));
  for (std::size_t j = 0; j <= jours.size(); ++j) p.drawLine(XColonne(j), HauteurTitre, XColonne(j), bas);
  // The handles.
  p.fillRect(PanelDebut(), QColor(64, 64, 64));
  p.fillRect(PanelFin(), QColor(64, 64, 64));
  // The new edges, hatched.
  if (Bord && (f0 != m.F || e0 != m.E)) {
    const QBrush hachures(Qt::black, Qt::BDiagPattern);
    // Five pixels high from two above the row's top, so the marker is centred on the edge.
    if (f0 != m.F) p.fillRect(QRect(LargeurBandeau, YLigne(f0) - 2, LargeurGrille, 5), hachures);
    if (e0 != m.E) p.fillRect(QRect(LargeurBandeau, YLigne(e0) - 2, LargeurGrille, 5), hachures);
  }
  // The hour strip, each title centred on its row line.
  p.setPen(Qt::black);
  for (std::uint32_t l = 0; l <= lignes; ++l) {
    const std::string t = m.TitreLigne(l);
    if (!t.empty()) p.drawText(QRect(0, YLigne(l) - 6, LargeurBandeau - 3, 12), Qt::AlignRight | Qt::AlignVCenter, fsTexte(t));
  }
  // The session's hours beside it, one row per course hour from half an hour-row above it.
  const std::vector<std::string> heures = m.TextesBandeau();
  // A cell is one course hour high and starts half of that above its line, so each text is centred
  // on an hour line: with 4 rows per hour, h is 40 and the first cell starts 20 above the
  // session's top.
  const int x = LargeurBandeau + LargeurGrille + 4, h = static_cast<int>(s) * HauteurLigne;
  for (std::size_t i = 0; i < heures.size(); ++i) {
    const QRect r(x, YLigne(m.F) + static_cast<int>(i) * h - h / 2, LargeurHeures, h);
    p.fillRect(r.adjusted(0, 1, 0, -1), QColor(240, 240, 240));
    p.drawText(r, Qt::AlignCenter, fsTexte(heures[i]));
  }
}

void TGrilleSessionConseil::mousePressEvent(QMouseEvent* e) {
  if (Modele == nullptr || e->button() != Qt::LeftButton) return;
  const QPoint q = e->position().toPoint();
  if (q.x() < LargeurBandeau || q.x() >= LargeurBandeau + LargeurGrille) return;
  // The handles lie within the session's rows, so they are tested before the body, otherwise a
  // press on them would move the whole session. Each can also be caught 2 pixels outside the
  // session. A press elsewhere leaves Bord empty, and the move and release handlers then do
  // nothing.
  if (PanelDebut().adjusted(0, -2, 0, 0).contains(q)) Bord = TModeleDialogueSession::TBordSession::Haut;
  else if (PanelFin().adjusted(0, 0, 0, 2).contains(q)) Bord = TModeleDialogueSession::TBordSession::Bas;
  else if (q.y() >= YLigne(Modele->F) && q.y() < YLigne(Modele->E)) Bord = TModeleDialogueSession::TBordSession::Tout;
  else return;
  YDepart = q.y();
  Lignes = 0;
}

void TGrilleSessionConseil::mouseMoveEvent(QMouseEvent* e) {
  if (!Bord) return;
  // Measured from the press each time, not from the last move, so rounding does not add up. The
  // nearest row is taken: 26 pixels down give 3 rows, 14 up give -1.
  const double ecart = static_cast<double>(e->position().toPoint().y() - YDepart) / HauteurLigne;
  Lignes = static_cast<std::int32_t>(std::lround(ecart));
  update();
}

void TGrilleSessionConseil::mouseReleaseEvent(QMouseEvent* e) {
  if (!Bord || e->button() != Qt::LeftButton) return;
  // Takes the final position into account. It has to run while Bord is still set, since the move
  // handler returns without it.
  mouseMoveEvent(e);
  const TModeleDialogueSession::TBordSession bord = *Bord;
  // Cleared before the model changes, so that a repaint caused by SurChangement no longer shows a
  // drag in progress.
  Bord.reset();
  if (Modele->Glisser(bord, Lignes)) {
    Dimensionner();
    if (SurChangement) SurChangement();
  }
  update();
}

TFicheSession::TFicheSession(QWidget* parent)
    : TBVSkinFrame(parent),
      EditLibelleSessionConseil(new TBVbsSkinEdit(this)),
      DateEditDebut(new TBVbsSkinDateEdit(this)),
      DateEditFin(new TBVbsSkinDateEdit(this)),
      ComboDebutSession(new TBVbsSkinComboBox(this)),
      ComboDureeSession(new TBVbsSkinComboBox(this)),
      ComboDureeConseil(new TBVbsSkinComboBox(this)),
      Btn1Place(new TBVSkinRadioButton(this)),
      Btn2Places(new TBVSkinRadioButton(this)),
      Btn4Places(new TBVSkinRadioButton(this)),
      Btn6Places(new TBVSkinRadioButton(this)),
      PanelNbMaxConseils(new TBVbsSkinEdit(this)),
      CheckRepercuter(new TBVSkinCheckBox(this)),
      LabelSuiteNbSequences(new QLabel(this)),
      ScrollBoxHoraires(new QWidget(this)),
      ScrollBoxSession(new QScrollArea(this)),
      GrilleSession(new TGrilleSessionConseil) {
  // The scroll area takes ownership of the grid, created without a parent, and leaves it the size
  // set by Dimensionner.
  ScrollBoxSession->setWidget(GrilleSession);
  ScrollBoxSession->setWidgetResizable(false);
  ScrollBoxSession->setFrameShape(QFrame::Box);
  resize(fsLargeur, 300);
}

// Creates labels and connections at each call, so it is to be called once per form. The handlers
// use the model through the kept pointer, so it must outlive the form.
void TFicheSession::Configurer(TModeleDialogueSession* modele) {
  Modele = modele;
  TModeleDialogueSession& m = *modele;
  const int gauche = 10, champ = 220, etiquette = 205;
  int y = 8;
  fsLibelle(this, TraduireOuCle("FicSessiNom") + " :", gauche, y, etiquette);
  EditLibelleSessionConseil->setGeometry(champ, y, 180, 20);
  EditLibelleSessionConseil->setMaxLength(static_cast<int>(LongueurNomSession));
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiDateDebut") + " :", gauche, y, etiquette);
  DateEditDebut->setGeometry(champ, y, 100, 20);
  fsLibelle(this, TraduireOuCle("FicSessiDateFin") + " :", champ + 120, y, 90);
  DateEditFin->setGeometry(champ + 210, y, 100, 20);
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiHoraireDebut") + " :", gauche, y, etiquette);
  ComboDebutSession->setGeometry(champ, y, 90, 20);
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiNbSequences") + " " + m.TexteHeures() + " :", gauche, y, etiquette);
  ComboDureeSession->setGeometry(champ, y, 60, 20);
  LabelSuiteNbSequences->setGeometry(champ + 70, y + 2, 200, 16);
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiPasHoraireSession") + " :", gauche, y, etiquette);
  int x = champ;
  // The first button is wider than the others: they start at 220, 335, 420 and 505.
  for (TBVSkinRadioButton* b : {Btn1Place, Btn2Places, Btn4Places, Btn6Places}) {
    b->setGeometry(x, y, b == Btn1Place ? 110 : 80, 20);
    x += b == Btn1Place ? 115 : 85;
  }
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiDureeParDefaut") + " :", gauche, y, etiquette);
  ComboDureeConseil->setGeometry(champ, y, 70, 20);
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiNbMaxConseils") + " :", gauche, y, etiquette);
  PanelNbMaxConseils->setGeometry(champ, y, 40, 20);
  PanelNbMaxConseils->setMaxLength(3);
  PanelNbMaxConseils->setToolTip({});
  y += fsHauteurLigne + 4;
  CheckRepercuter->SetCaption(fsTexte(TraduireOuCle("FicSessiSansRepercussion")));
  CheckRepercuter->setGeometry(gauche, y, 300, 20);
  y += fsHauteurLigne;
  fsLibelle(this, TraduireOuCle("FicSessiSaisieHoraires"), gauche, y, 400);
  y += fsHauteurLigne - 4;
  ScrollBoxSession->setGeometry(gauche, y, fsLargeurSession, fsHauteurSession);
  // Only moved here; its size depends on the number of slots and is set in RafraichirHoraires.
  ScrollBoxHoraires->move(gauche + fsLargeurSession + 10, y);
  GrilleSession->Configurer(modele);
  GrilleSession->SurChangement = [this] { Rafraichir(); };

  EditLibelleSessionConseil->setText(fsTexte(m.Nom()));
  // textEdited is emitted for typing and not for setText. No refresh follows, and Rafraichir
  // leaves this field alone, so the cursor is not disturbed while typing.
  QObject::connect(EditLibelleSessionConseil, &QLineEdit::textEdited, this, [this](const QString& t) {
    Modele->DefinirNom(t.toStdString());
  });
  DateEditDebut->OnChange = [this](QWidget*) {
    if (EnRafraichissement) return;
    Modele->DefinirDebut(DateEditDebut->Date());
    Rafraichir();
  };
  DateEditFin->OnChange = [this](QWidget*) {
    if (EnRafraichissement) return;
    Modele->DefinirFin(DateEditFin->Date());
    Rafraichir();
  };
  // activated is emitted for a user's choice and not when the index is set by code, so this
  // handler and the two below need no test of EnRafraichissement.
  QObject::connect(ComboDebutSession, QOverload<int>::of(&QComboBox::activated), this, [this](int k) {
    if (k >= 0) Modele->ChoisirDebut(static_cast<std::size_t>(k));
    Rafraichir();
  });
  QObject::connect(ComboDureeSession, QOverload<int>::of(&QComboBox::activated), this, [this](int k) {
    if (k >= 0) Modele->ChoisirDuree(static_cast<std::size_t>(k));
    Rafraichir();
  });
  QObject::connect(ComboDureeConseil, QOverload<int>::of(&QComboBox::activated), this, [this](int k) {
    if (k >= 0) Modele->ChoisirDureeConseil(static_cast<std::size_t>(k));
  });
  // Sent on Enter or when the field loses the focus, so the model gets a finished entry, and the
  // refresh then writes back the text it kept.
  QObject::connect(PanelNbMaxConseils, &QLineEdit::editingFinished, this, [this] {
    Modele->DefinirMaximum(PanelNbMaxConseils->text().toStdString());
    Rafraichir();
  });
  const TBVSkinRadioButton* boutons[] = {Btn1Place, Btn2Places, Btn4Places, Btn6Places};
  for (std::size_t i = 0; i < 4; ++i) {
    // Copied into the handler, so each button keeps its own resolution after the loop.
    const std::uint32_t s = fsResolutions[i];
    const_cast<TBVSkinRadioButton*>(boutons[i])->OnClick = [this, s](QWidget*) {
      if (EnRafraichissement) return;
      Modele->ChoisirResolution(s);
      Rafraichir();
    };
  }
  Rafraichir();
}

void TFicheSession::Rafraichir() {
  TModeleDialogueSession& m = *Modele;
  EnRafraichissement = true;
  DateEditDebut->SetDateSansEvenement(m.Article.DateDebut);
  DateEditFin->SetDateSansEvenement(m.Article.DateFin);
  fsRemplir(ComboDebutSession, m.ItemsDebut(), m.ItemDebut());
  fsRemplir(ComboDureeSession, m.ItemsDuree(), m.ItemDuree());
  // Durations count from 1 and items from 0, so a duration of 3 selects item 2. A duration of 0
  // wraps to a huge index, for which fsRemplir selects nothing.
  fsRemplir(ComboDureeConseil, m.ItemsDureeConseil(), m.Article.DureeParDefaut - 1);
  // Slots divided by slots per course hour: 12 slots at 4 per hour are shown as 3 hours.
  LabelSuiteNbSequences->setText(
      fsTexte(TraduireOuCle("FicSessiSuiteNbSequences") + " " + m.TexteHeures(m.N() / m.S())));
  TBVSkinRadioButton* boutons[] = {Btn1Place, Btn2Places, Btn4Places, Btn6Places};
  for (std::size_t i = 0; i < 4; ++i) {
    boutons[i]->SetCaption(fsTexte(m.LegendeResolution(fsResolutions[i])));
    // The resolution in use stays enabled even when the model no longer offers it, so the ticked
    // button is never greyed.
    boutons[i]->setEnabled(m.ResolutionActive(fsResolutions[i]) || m.S() == fsResolutions[i]);
    boutons[i]->SetCoche(m.S() == fsResolutions[i]);
  }
  PanelNbMaxConseils->setText(fsTexte(m.TexteMaximum()));
  // Has to come before the scrolling below, because it gives the grid its new height. The margin
  // of 60 then keeps up to six rows visible around the session's start.
  RafraichirHoraires();
  ScrollBoxSession->ensureVisible(0, GrilleSession->YLigne(m.F), 0, 60);
  EnRafraichissement = false;
}

void TFicheSession::RafraichirHoraires() {
  TModeleDialogueSession& m = *Modele;
  const std::uint32_t n = m.N();
  // Editors are removed and added at the end only, so the slot number k captured by the remaining
  // ones stays right.
  while (Editeurs.size() > n) {
    delete Editeurs.back().first;
    delete Editeurs.back().second;
    Editeurs.pop_back();
  }
  // Two columns of slots when they are many: start and end side by side, one slot a row.
  const int parColonne = 12;
  while (Editeurs.size() < n) {
    const std::uint32_t k = static_cast<std::uint32_t>(Editeurs.size());
    auto* debut = new TBVbsSkinEdit(ScrollBoxHoraires);
    auto* fin = new TBVbsSkinEdit(ScrollBoxHoraires);
    for (const std::pair<TBVbsSkinEdit*, std::uint8_t> editeur :
         {std::pair<TBVbsSkinEdit*, std::uint8_t>{debut, HoraireDebutPlage}, {fin, HoraireFinPlage}}) {
      TBVbsSkinEdit* e = editeur.first;
      const std::uint8_t bord = editeur.second;
      e->setMaxLength(5);
      QObject::connect(e, &QLineEdit::editingFinished, this, [this, e, k, bord] {
        // Leaving a field without changing it also sends this signal; the comparison keeps that
        // from counting as an entry.
        if (EnRafraichissement || Modele->TexteHoraire(k, bord) == e->text().toStdString()) return;
        Modele->SaisirHoraire(k, bord, e->text().toStdString(), CheckRepercuter->Checked());
        // RafraichirHoraires does not set the flag itself, so it is set around this direct call.
        // Every slot is rewritten, which also replaces the typed text with the model's own.
        EnRafraichissement = true;
        RafraichirHoraires();
        EnRafraichissement = false;
      });
    }
    Editeurs.emplace_back(debut, fin);
  }
  for (std::uint32_t k = 0; k < n; ++k) {
    // Twelve slots to a column: slot 14 goes to column 1, row 2, at x 130 and y 52.
    const int x = static_cast<int>(k / parColonne) * fsLargeurColonne, y = static_cast<int>(k % parColonne) * fsEcartHoraire;
    Editeurs[k].first->setGeometry(x, y, 50, 20);
    Editeurs[k].second->setGeometry(x + 56, y, 50, 20);
    Editeurs[k].first->setText(fsTexte(m.TexteHoraire(k, HoraireDebutPlage)));
    Editeurs[k].second->setText(fsTexte(m.TexteHoraire(k, HoraireFinPlage)));
    Editeurs[k].first->show();
    Editeurs[k].second->show();
  }
  // Rounded up: 14 slots need (14 + 11) / 12 = 2 columns. With no slot the width of one column is
  // kept and the height is 0.
  const int colonnes = static_cast<int>((n + parColonne - 1) / parColonne);
  const int lignes = static_cast<int>(std::min<std::uint32_t>(n, parColonne));
  ScrollBoxHoraires->resize(std::max(colonnes, 1) * fsLargeurColonne, lignes * fsEcartHoraire);
  GrilleSession->Dimensionner();
  // The taller of the slot editors and the grid decides, plus a margin of 8. In a dialog the
  // dialog is resized, otherwise the form itself.
  HauteurVoulue = std::max(ScrollBoxHoraires->y() + ScrollBoxHoraires->height(), ScrollBoxSession->y() + fsHauteurSession) + 8;
  if (TBVCustomBoiteDeDialogue* d = BoiteDeDialogueParente(this)) {
    d->SetClientWidth(fsLargeur);
    d->SetClientHeight(HauteurVoulue);
  } else {
    resize(fsLargeur, HauteurVoulue);
  }
}

bool EditerSessionConseilParDialogue(TNetBase* base, IServicesSessionsConseil& services, std::uint32_t session,
                                     std::uint8_t focus, std::uint32_t* cree) {
  // Zeroed before any return, so after a refusal or a Cancel the caller reads 0 and not an old
  // number.
  if (cree != nullptr) *cree = 0;
  if (services.Consultation()) return false;
  // Declared before the dialog and therefore destroyed after it, as the form inside keeps a
  // pointer to it.
  TModeleDialogueSession modele(base, &services, session, focus);
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBCancel) | BoutonBD(BVBOK),
      fsTexte(TraduireOuCle(modele.Creation() ? "FicSessiTitre" : "FicSessiTitreModif")),
      &ClasseCadre<TFicheSession>, nullptr, fsSkin()));
  auto* fiche = dynamic_cast<TFicheSession*>(d->Cadre());
  if (fiche == nullptr) return false;
  fiche->Configurer(&modele);
  d->SetClientWidth(fsLargeur);
  d->SetClientHeight(fiche->HauteurVoulue);
  if (TBVbsSkinButton* ok = d->Bouton(BVBOK))
    ok->SetCaption(fsTexte(TraduireOuCle(modele.Creation() ? "FicSessiCreer" : "FicSessiValider")));
  // A refused validation shows the dialog again, as the user left it.
  while (ResultatDuBouton(d.get(), d->Executer()) == mrOk) {
    modele.DefinirNom(fiche->EditLibelleSessionConseil->text().toStdString());
    // In this loop, continue evaluates the condition again and so runs the same dialog once more,
    // with its fields intact.
    if (!modele.Valider()) continue;
    if (cree != nullptr) *cree = modele.SessionCreee();
    return true;
  }
  return false;
}

}  // namespace brevanor
