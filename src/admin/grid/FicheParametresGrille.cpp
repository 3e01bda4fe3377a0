/*
 * Shows and edits the settings of a timetable grid: first day, worked days, number and length of
 * sequences, steps per sequence. The values live in the model Etat. The handler of a setting
 * passes the change to the model and then calls Afficher, which rereads the model so that derived
 * durations and permitted choices follow. EnAffichage is raised while controls are being filled,
 * and those handlers return at once when it is set. The day strip works on the same model and
 * reports its clicks through SurChangement.
 */
#include "admin/grid/FicheParametresGrille.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "kernel/Traduire.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {

// The sections stacked in panels 380 pixels wide (texts 365) with 15-pixel gaps.
constexpr int fpgEcart = 15, fpgLargeur = 380, fpgTexte = 365, fpgLigne = 22, fpgInfo = 16;
constexpr int fpgLibelle = 200, fpgBouton = 85, fpgHauteurBouton = 25, fpgRadio = 80, fpgRadioBout = 70;

QString fpgCle(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
QString fpgQ(const std::string& texte) { return QString::fromStdString(texte); }

// The colours of the day strip (0x00BBGGRR as the kit's colours): a worked day black on
// yellow, another in button-face text on grey.
constexpr QRgb fpgJaune = qRgb(255, 255, 0), fpgGris = qRgb(192, 192, 192), fpgTexteInactif = qRgb(128, 128, 128);

}  // namespace

// The strip keeps no copy of the worked days: painting and clicking both go to the model, which
// also turns a position counted from the left into a day.
TListeJoursOuvres::TListeJoursOuvres(TModeleParametresGrille& modele, QWidget* parent)
    : QWidget(parent), Modele(modele) {
  setFixedSize(7 * LargeurCellule, Hauteur);
}

// Gives a point in the strip's own coordinates, the reverse of the division in mousePressEvent. If
// cells were 50 wide, position 2 would give x = 125, and 125 / 50 leads back to 2. The position
// isn't checked.
QPoint TListeJoursOuvres::CentreCellule(int position) const {
  return {position * LargeurCellule + LargeurCellule / 2, Hauteur / 2};
}

void TListeJoursOuvres::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int position = 0; position < 7; ++position) {
    const QRect cellule(position * LargeurCellule, 0, LargeurCellule, Hauteur);
    const bool ouvre = Modele.PositionOuvree(position);
    p.fillRect(cellule, QColor(ouvre ? fpgJaune : fpgGris));
    p.setPen(QColor(Qt::darkGray));
    // A one-pixel outline from drawRect reaches one pixel past the rectangle on the right and at
    // the bottom, so without the adjustment it would spill into the next cell.
    p.drawRect(cellule.adjusted(0, 0, -1, -1));
    p.setPen(QColor(ouvre ? qRgb(0, 0, 0) : fpgTexteInactif));
    p.drawText(cellule, Qt::AlignCenter, fpgQ(Modele.NomCourtPosition(position)));
  }
}

void TListeJoursOuvres::mousePressEvent(QMouseEvent* e) {
  // Integer division gives the cell under the pointer; with cells 50 wide, x = 120 gives 2. The
  // test against 6 refuses a point that would fall in an eighth cell.
  const int position = static_cast<int>(e->position().x()) / LargeurCellule;
  if (e->button() != Qt::LeftButton || position < 0 || position > 6) return;
  // Every cell toggles, the first day of the week too.
  Modele.BasculerPosition(position);
  // update just schedules a repaint. SurChangement comes after the model has changed, since the
  // window rereads the model in it, and it may be unset.
  update();
  if (SurChangement) SurChangement();
}

// ---------------------------------------------------------------------------

TFicheParametresGrille::TFicheParametresGrille(const TypeParametresGrilleBase& grille, bool conversion,
                                               IServicesParametresGrille& services, QWidget* owner)
    : TBVSkinFormArrondie(owner), Etat(grille, conversion), Services(services) {}

TFicheParametresGrille* TFicheParametresGrille::Creer(const TypeParametresGrilleBase& grille, bool conversion,
                                                      IServicesParametresGrille& services) {
  EnregistrerConstructeurFenetreArrondie("TFicheParametresGrille", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheParametresGrille*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheParametresGrille>(grille, conversion, services);
}

// Builds the sections from top to bottom, with y as the running top of the next row. libelle,
// combo and radio don't move y, so the code around them does; calcul moves it itself.
void TFicheParametresGrille::FormCreate() {
  setObjectName("FicheParametresGrille");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  const bool conversion = Etat.Conversion();
  SetCaption(fpgCle(conversion ? "FicParametresGrilleConversion" : "FicParametresGrilleParametrage"));
  const QMargins m = contentsMargins();
  const int x0 = m.left() + fpgEcart;
  int y = m.top() + fpgEcart;
  const auto libelle = [this](const QString& texte, int x, int yy, int largeur, bool gras = false) {
    auto* l = new TBVLabel(this);
    l->SetCaption(texte);
    if (gras) {
      QFont f = l->font();
      f.setBold(true);
      l->setFont(f);
    }
    l->setGeometry(x, yy, largeur, gras ? fpgLigne - 4 : fpgInfo);
    return l;
  };
  const auto combo = [this](const char* nom, int x, int yy, int largeur) {
    auto* c = new TBVbsSkinComboBox(this);
    c->setObjectName(nom);
    c->setGeometry(x, yy, largeur, fpgLigne);
    return c;
  };
  const auto radio = [this](const char* nom, const QString& texte, int groupe, int x, int yy, int largeur) {
    auto* r = new TBVSkinRadioButton(this);
    r->setObjectName(nom);
    r->SetCaption(texte);
    r->GroupeIndex = groupe;
    r->setGeometry(x, yy, largeur, fpgLigne - 4);
    return r;
  };

  const int xValeur = x0 + fpgLibelle + 10;
  // A computed duration after its caption, then two lines of explanation.
  const auto calcul = [&](const char* cle, const char* objet, const char* info1, const char* info2) {
    libelle(fpgCle(cle), x0, y, fpgLibelle);
    TBVLabel* valeur = libelle({}, xValeur, y, 150);
    valeur->setObjectName(objet);
    y += fpgInfo + 6;
    for (const char* info : {info1, info2}) {
      libelle(fpgCle(info), x0, y, fpgTexte);
      y += fpgInfo;
    }
    // The label is returned empty, and Afficher writes the duration into it. The helper has moved
    // y by 54: 22 for the first row and 16 for each line of explanation.
    return valeur;
  };

  // First day.
  LabelTitrePremierJour = libelle(
      fpgCle(conversion ? "FicParametresGrilleModifierPremierJour" : "FicParametresGrilleChoisirPremierJour"), x0, y,
      fpgTexte, true);
  y += fpgLigne;
  CBPremierJour = combo("CBPremierJour", x0, y, 180);
  RemplirPremierJour();
  QObject::connect(CBPremierJour, &QComboBox::currentIndexChanged, this, [this](int i) { CBPremierJourChange(i); });
  y += fpgLigne + fpgEcart;

  // Working days.
  LabelTitreJoursOuvres = libelle(
      fpgCle(conversion ? "FicParametresGrilleModifierJoursOuvres" : "FicParametresGrilleChoisirJoursOuvres"), x0, y,
      fpgTexte, true);
  y += fpgLigne;
  libelle(fpgCle("FicParametresGrilleJoursOuvresInfo1"), x0, y, fpgTexte);
  y += fpgInfo + 4;
  ListeJoursOuvres = new TListeJoursOuvres(Etat, this);
  ListeJoursOuvres->setObjectName("ListeJoursOuvres");
  ListeJoursOuvres->move(x0, y);
  y += TListeJoursOuvres::Hauteur + fpgEcart;

  // Sequences.
  LabelTitreSequences = libelle(fpgCle("FicParametresGrilleModifierSequences"), x0, y, fpgTexte, true);
  y += fpgLigne;
  libelle(fpgCle("FicParametresGrilleNombreSequence"), x0, y + 3, fpgLibelle);
  CBSequences = combo("CBSequences", xValeur, y, 130);
  QObject::connect(CBSequences, &QComboBox::currentIndexChanged, this, [this](int i) { CBSequencesChange(i); });
  y += fpgLigne + 6;
  libelle(fpgCle("FicParametresGrilleDureeSequence"), x0, y + 3, fpgLibelle);
  EditDureeSequence = new TBVbsSkinNumericEdit(this);
  EditDureeSequence->setObjectName("EditDureeSequence");
  EditDureeSequence->ValueType = vtInteger;
  EditDureeSequence->setGeometry(xValeur, y, 50, fpgLigne);
  // editingFinished comes on Enter or when the field loses the focus, so typing 90 hands the model
  // 90 and not 9 first.
  QObject::connect(EditDureeSequence, &QLineEdit::editingFinished, this, [this] { EditDureeSequenceChange(); });
  ComboUniteDuree = combo("ComboUniteDuree", xValeur + 56, y, 100);
  // The order matters, because the model's unit number is used directly as the index: 0 for hours,
  // 1 for minutes. Qt selects the first item as it is added, which reaches no handler because the
  // connection comes after.
  ComboUniteDuree->addItem(fpgCle("WinConstHeuresM"));
  ComboUniteDuree->addItem(fpgCle("WinConstMinutesM"));
  QObject::connect(ComboUniteDuree, &QComboBox::currentIndexChanged, this, [this](int i) { ComboUniteDureeChange(i); });
  y += fpgLigne + 6;
  LabelCalculDureeTotale = calcul("FicParametresGrilleDureeTotaleJournee", "LabelCalculDureeTotale",
                                  "FicParametresGrilleSequencesInfo1", "FicParametresGrilleSequencesInfo2");
  y += 6;
  // The start and end of the day, in conversion mode only.
  PanelSequencesDebutFin = new QWidget(this);
  // The panel and its controls are created in both modes, so the pointers are set either way.
  // Outside conversion the panel is hidden and its 50 pixels aren't added to y.
  PanelSequencesDebutFin->setObjectName("PanelSequencesDebutFin");
  PanelSequencesDebutFin->setGeometry(x0, y, fpgLargeur, 2 * fpgLigne + 6);
  // Builds one row, with b = 0 for the start of the day and b = 1 for the end. The helpers give
  // the controls the window as parent, so each is moved into the panel afterwards; otherwise
  // hiding the panel would leave them on show.
  const auto bout = [&](int b, int yy) {
    TBVSkinRadioButton* ajouter = radio(b == 0 ? "RBAjouterDebut" : "RBAjouterFin", fpgCle("FicParametresGrilleAjouter"),
                                        2 + b, 0, yy + 2, fpgRadioBout);
    TBVSkinRadioButton* enlever = radio(b == 0 ? "RBEnleverDebut" : "RBEnleverFin", fpgCle("FicParametresGrilleEnlever"),
                                        2 + b, fpgRadioBout + 5, yy + 2, fpgRadioBout);
    ajouter->setParent(PanelSequencesDebutFin);
    enlever->setParent(PanelSequencesDebutFin);
    const int xListe = 2 * (fpgRadioBout + 5), xTexte = xListe + 110;
    TBVbsSkinComboBox* liste = combo(b == 0 ? "CBSequencesDebut" : "CBSequencesFin", xListe, yy, 105);
    liste->setParent(PanelSequencesDebutFin);
    TBVLabel* texte = libelle(fpgCle(b == 0 ? "FicParametresGrilleEnDebutJournee" : "FicParametresGrilleEnFinJournee"),
                              xTexte, yy + 3, fpgLargeur - xTexte);
    texte->setParent(PanelSequencesDebutFin);
    // The handlers outlive this function, so b and the button are captured by value. A click that
    // leaves the button unchecked tells the model nothing.
    ajouter->OnClick = [this, b, ajouter](QWidget*) {
      if (ajouter->Checked()) RBAjouterEnleverClick(b, true);
    };
    enlever->OnClick = [this, b, enlever](QWidget*) {
      if (enlever->Checked()) RBAjouterEnleverClick(b, false);
    };
    QObject::connect(liste, &QComboBox::currentIndexChanged, this, [this, b](int i) { CBBoutChange(b, i); });
    (b == 0 ? RBAjouterDebut : RBAjouterFin) = ajouter;
    (b == 0 ? RBEnleverDebut : RBEnleverFin) = enlever;
    (b == 0 ? CBSequencesDebut : CBSequencesFin) = liste;
  };
  bout(0, 0);
  bout(1, fpgLigne + 6);
  PanelSequencesDebutFin->setVisible(conversion);
  if (conversion) y += 2 * fpgLigne + 6;
  y += fpgEcart;

  // Steps of a sequence.
  LabelTitrePas = libelle(fpgCle("FicParametresGrilleModifierPasHoraire"), x0, y, fpgTexte, true);
  y += fpgLigne;
  libelle(fpgCle("FicParametresGrilleNombrePasHoraire"), x0, y, fpgTexte);
  y += fpgInfo + 4;
  RB6Places = radio("RB6Places", "6", 1, x0, y, fpgRadio);
  RB4Places = radio("RB4Places", "4", 1, x0 + (fpgRadio + 5), y, fpgRadio);
  RB2Places = radio("RB2Places", "2", 1, x0 + 2 * (fpgRadio + 5), y, fpgRadio);
  RBUnePlace = radio("RBUnePlace", fpgCle("WinConstAucun"), 1, x0 + 3 * (fpgRadio + 5), y, fpgRadio);
  // The model receives the number of steps, not the position of the button, and RBUnePlace carries
  // 1 whatever its caption says. Afficher lists the same pairs, and the two lists have to match.
  for (auto [r, pas] : {std::pair{RB6Places, 6}, {RB4Places, 4}, {RB2Places, 2}, {RBUnePlace, 1}}) {
    TBVSkinRadioButton* bouton = r;
    const int valeur = pas;
    bouton->OnClick = [this, bouton, valeur](QWidget*) {
      if (bouton->Checked()) RBPasClick(valeur);
    };
  }
  y += fpgLigne;
  LabelCalculDureePasHoraire = calcul("FicParametresGrilleDureePasHoraire", "LabelCalculDureePasHoraire",
                                      "FicParametresGrillePasHoraireInfo1", "FicParametresGrillePasHoraireInfo2");
  y += fpgEcart;

  // The buttons, right-aligned.
  const int droite = x0 + fpgLargeur;
  const auto bouton = [this, y](const char* objet, const char* cle, int x) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(objet);
    b->UseSkinSize = false;
    b->SetCaption(fpgCle(cle));
    b->setGeometry(x, y, fpgBouton, fpgHauteurBouton);
    return b;
  };
  CancelBtn = bouton("CancelBtn", "FicParametresGrilleAnnuler", droite - fpgBouton);
  CancelBtn->Cancel = true;
  CancelBtn->OnClick = [this](QWidget*) { CancelBtnClick(); };
  OKBtn = bouton("OKBtn", "FicParametresGrilleValider", droite - 2 * fpgBouton - 8);
  OKBtn->OnClick = [this](QWidget*) { OKBtnClick(); };
  y += fpgHauteurBouton + fpgEcart;
  SetClientWidth(fpgEcart + fpgLargeur + fpgEcart);
  SetClientHeight(y - m.top());

  ListeJoursOuvres->SurChangement = [this] { Afficher(); };
  // Runs last because it writes to controls from nearly all the sections above.
  Afficher();
}

// Entry 0 is selected after each refill, so the model's list is expected to begin with the current
// first day: choosing entry 2 passes 2 to the model, and the rebuilt list then shows the new first
// day at 0. The former flag is put back rather than false, so that a call made during another
// refresh wouldn't lift the guard early.
void TFicheParametresGrille::RemplirPremierJour() {
  const bool avant = std::exchange(EnAffichage, true);
  CBPremierJour->Vider();
  for (const std::string& jour : Etat.ListePremierJour()) CBPremierJour->addItem(fpgQ(jour));
  CBPremierJour->setCurrentIndex(0);
  EnAffichage = avant;
}

// Relies on Afficher having set EnAffichage, since emptying and refilling a combo box emits index
// changes. Each entry carries its count as item data, which CBBoutChange reads back. With the
// choices 1, 2, 3 and a count of 2, the loop selects index 1 as soon as 2 is added.
void TFicheParametresGrille::RemplirBout(int bout) {
  TBVbsSkinComboBox* liste = bout == 0 ? CBSequencesDebut : CBSequencesFin;
  liste->Vider();
  for (const std::int32_t n : Etat.ListeBout(bout)) {
    liste->addItem(fpgQ(TModeleParametresGrille::LibelleSequences(n)), n);
    if (n == Etat.Compte(bout)) liste->setCurrentIndex(liste->count() - 1);
  }
}

void TFicheParametresGrille::Afficher() {
  // Without the flag, the refills below would call the handlers, which change the model and call
  // Afficher again.
  const bool avant = std::exchange(EnAffichage, true);
  ListeJoursOuvres->update();
  CBSequences->Vider();
  for (const std::int32_t n : Etat.ListeSequences()) CBSequences->addItem(fpgQ(TModeleParametresGrille::LibelleSequences(n)), n);
  CBSequences->setCurrentIndex(Etat.IndexSequences());
  CBSequences->setEnabled(!Etat.Conversion());
  ComboUniteDuree->setCurrentIndex(Etat.Unite());
  EditDureeSequence->SetValue(Etat.ValeurDuree());
  LabelCalculDureeTotale->SetCaption(fpgQ(Etat.TexteDureeTotale()));
  LabelCalculDureePasHoraire->SetCaption(fpgQ(Etat.TexteDureePas()));
  for (auto [r, pas] : {std::pair{RB6Places, 6}, {RB4Places, 4}, {RB2Places, 2}, {RBUnePlace, 1}}) {
    r->setEnabled(Etat.PasActif(pas));
    r->SetCoche(Etat.Pas() == pas);
  }
  if (Etat.Conversion()) {
    RBAjouterDebut->SetCoche(Etat.Ajout(0));
    RBEnleverDebut->SetCoche(!Etat.Ajout(0));
    RBAjouterFin->SetCoche(Etat.Ajout(1));
    RBEnleverFin->SetCoche(!Etat.Ajout(1));
    RemplirBout(0);
    RemplirBout(1);
  }
  EnAffichage = avant;
}

// Qt reports -1 when a combo box has no current entry, hence the lower test. Afficher doesn't
// refill this list, so RemplirPremierJour is called as well.
void TFicheParametresGrille::CBPremierJourChange(int entree) {
  if (EnAffichage || entree < 0) return;
  Etat.ChoisirPremierJour(entree);
  RemplirPremierJour();
  Afficher();
}

void TFicheParametresGrille::CBSequencesChange(int index) {
  if (EnAffichage || index < 0) return;
  Etat.ChoisirIndexSequences(index);
  Afficher();
}

void TFicheParametresGrille::ComboUniteDureeChange(int index) {
  if (EnAffichage || index < 0) return;
  Etat.ChoisirUnite(index);
  Afficher();
}

// Afficher rewrites the field from the model, so it ends up showing the value the model kept, even
// where that differs from what was typed.
void TFicheParametresGrille::EditDureeSequenceChange() {
  if (EnAffichage) return;
  Etat.SaisirDuree(static_cast<std::int32_t>(EditDureeSequence->Value()), &Services);
  Afficher();
}

void TFicheParametresGrille::RBPasClick(int pas) {
  if (EnAffichage) return;
  Etat.ChoisirPas(pas);
  Afficher();
}

void TFicheParametresGrille::CBBoutChange(int bout, int index) {
  TBVbsSkinComboBox* liste = bout == 0 ? CBSequencesDebut : CBSequencesFin;
  if (EnAffichage || index < 0 || liste == nullptr) return;
  Etat.ChoisirCompte(bout, liste->itemData(index).toInt());
  Afficher();
}

// The answer of ChoisirMode is dropped because Afficher rereads the mode: if the model kept the
// old one, the radio buttons go back to it.
void TFicheParametresGrille::RBAjouterEnleverClick(int bout, bool ajout) {
  if (EnAffichage) return;
  (void)Etat.ChoisirMode(bout, ajout, &Services);
  Afficher();
}

// When the model answers false, ModalResult isn't touched and the window stays open for further
// editing.
void TFicheParametresGrille::OKBtnClick() {
  if (!Etat.CreerBaseABlanc(Services)) return;
  ModalResult = 1;
  hide();
}

// Nothing is undone in the model: cancelling is told just by Annule and the modal result 2.
void TFicheParametresGrille::CancelBtnClick() {
  Annule = true;
  ModalResult = 2;
  hide();
}

}  // namespace brevanor
