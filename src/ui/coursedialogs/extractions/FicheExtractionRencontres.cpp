/*
 * Builds and runs the modal dialog that sets the criteria for extracting meetings: resource lists,
 * duration, wishes, states and a grid of minutes painted with a brush. The controls hold no
 * criteria of their own: handlers pass each gesture to Modele, and Synchroniser or
 * ActualiserListes then copies the model's state back to the screen. The grid widget shares that
 * same model by reference and repaints the cells it reports as changed.
 * OuvrirFicheExtractionRencontres creates the dialog and returns its modal result, while
 * ChoisirRessourcesRencontre runs the secondary selection window through the model's Choisir
 * callback.
 */
#include "ui/coursedialogs/extractions/FicheExtractionRencontres.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <cctype>

#include "kernel/Traduire.h"
#include "model/reference/OutilDuree.h"
#include "ui/coursedialogs/FicheSelection.h"
#include "ui/coursedialogs/models/ListeSelection.h"
#include "ui/coursedialogs/models/SelectionDialogue.h"
#include "ui/coursedialogs/models/SessionSelection.h"
#include "ui/kit/Activation.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Controles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/lists/SkinListe.h"

namespace brevanor {

namespace {

// Two columns fill the width: 8 of margin, 262 for the left panels, 10 between, 272 for the right
// panel and 8 of margin make 560. Changing one of these widths means checking the sums in
// FormCreate.
constexpr int ferLargeur = 560, ferHauteur = 500;
constexpr int ferLargeurGauche = 262, ferLargeurListe = 236, ferHauteurListes = 190;
constexpr int ferLargeurBouton = 80, ferHauteurBouton = 25;
// TColor keeps blue in its high byte and red in its low one, so 0xFF0000 is pure blue here, the
// reverse of the usual web order. VersQColor makes the conversion when painting.
constexpr TColor ferGrisGrille = 0xC0C0C0, ferBleu = 0xFF0000, ferLigne = 0xA0A0A0, ferQuart = 0x606060;
constexpr int ferLargeurSelection = 120;
constexpr TColor ferSelection = 0x6B2408;

QString ferTexte(const std::string& t) { return QString::fromStdString(t); }
QString ferCle(const char* cle) { return ferTexte(TraduireOuCle(cle)); }

// The resources of one list as the selection dialog's subjects: only those offered, in their
// order, named by the rows' texts.
class TSourceSelectionRencontre : public TSourceSelectionBase {
 public:
  // Offerts is the source's own copy, but the extraction source is held by reference and must
  // outlive this object.
  TSourceSelectionRencontre(TNetBase* base, ISourceExtractionRencontres& source, std::uint8_t liste,
                            std::vector<std::uint32_t> offerts)
      : TSourceSelectionBase(base), Source(source), Liste(liste), Offerts(std::move(offerts)) {}
  // Whatever the list holds, its resources are presented under the subjects' kind, the one
  // ChoisirRessourcesRencontre prepares and searches. Another kind gets an empty list.
  std::vector<std::uint32_t> Elements(std::uint8_t genre) override {
    return genre == GenreSourceMatieres ? Offerts : std::vector<std::uint32_t>{};
  }
  std::uint32_t Vide(std::uint8_t) override { return 0; }
  // Ranks count from 1 in the order offered, and 0 means the number is not offered. With Offerts
  // {40, 12, 7}, RangNom of 12 is 2 and ElementAuRang of 2 gives 12 back; the two must stay
  // inverse of each other. A number present twice gets the rank of its first place.
  std::uint32_t RangNom(std::uint8_t, std::uint32_t numero) override {
    const auto i = std::find(Offerts.begin(), Offerts.end(), numero);
    return i == Offerts.end() ? 0 : static_cast<std::uint32_t>(i - Offerts.begin() + 1);
  }
  // Ranks outside the list, such as 0 or 4 for three elements, answer 0, the same value as Vide,
  // instead of reading past the vector.
  std::uint32_t ElementAuRang(std::uint8_t, std::uint32_t rang) override {
    return rang >= 1 && rang <= Offerts.size() ? Offerts[rang - 1] : 0;
  }
  std::uint32_t NombreRangs(std::uint8_t) override { return static_cast<std::uint32_t>(Offerts.size()); }
  std::string Nom(std::uint8_t, std::uint32_t numero) override { return Source.TexteElement(Liste, numero); }
  // The remaining answers are constants because the list was already filtered by the caller: each
  // element counts as extracted and none has a calendar rank.
  bool Extrait(std::uint8_t, std::uint32_t) override { return true; }
  std::uint32_t Simultane(std::uint8_t, std::uint32_t) override { return 1; }
  std::uint32_t RangCalendrier(std::uint8_t, std::uint32_t) override { return 0; }

 private:
  ISourceExtractionRencontres& Source;
  std::uint8_t Liste;
  std::vector<std::uint32_t> Offerts;
};

}  // namespace

// ---- The minute grid

TGrilleExtractionRencontre::TGrilleExtractionRencontre(TModeleExtractionRencontres& modele, QWidget* parent)
    : QWidget(parent), Modele(modele) {
  setObjectName("GrilleExtractionRencontre");
  // Without tracking, Qt sends move events only while a button is held, which is all that a brush
  // stroke needs.
  setMouseTracking(false);
}

// The grid is laid out for three or four hours: two hours still take the width of three, with the
// third left blank, and seven show four at a time, the others being reached through
// SetPremiereColonne.
int TGrilleExtractionRencontre::ColonnesVisibles() const {
  return std::clamp(static_cast<int>(Modele.NombreColonnes()), 3, 4);
}

QSize TGrilleExtractionRencontre::TailleNecessaire() const {
  return {LargeurTitres + ColonnesVisibles() * LargeurColonne + MargeDroite,
          HauteurTitres + LignesGrilleRencontre * HauteurLigne + MargeBas};
}

// c.X is a column of the model, not of the screen, so the scroll offset is removed first: with
// PremiereColonne at 2, column 3 is drawn second. A column scrolled out to the left gives a
// rectangle over the row titles or further left. CaseAuPoint makes the inverse conversion.
TRect TGrilleExtractionRencontre::RectangleCase(const TCoordonneeGrille& c) const {
  const int x = LargeurTitres + (c.X - PremiereColonne) * LargeurColonne, y = HauteurTitres + c.Y * HauteurLigne;
  return {x, y, x + LargeurColonne, y + HauteurLigne};
}

std::optional<TCoordonneeGrille> TGrilleExtractionRencontre::CaseAuPoint(const QPoint& p) const {
  const int x = p.x() - LargeurTitres, y = p.y() - HauteurTitres;
  // Tested before dividing, because integer division rounds towards zero: a point just left of the
  // cells would otherwise fall in column 0.
  if (x < 0 || y < 0) return std::nullopt;
  const int colonne = x / LargeurColonne, ligne = y / HauteurLigne;
  if (colonne >= ColonnesVisibles() || ligne >= LignesGrilleRencontre) return std::nullopt;
  const int c = colonne + PremiereColonne;
  // The layout can show more columns than the model has. With two hours the third displayed column
  // has no cell behind it, so a click there answers nothing.
  if (c >= static_cast<int>(Modele.NombreColonnes())) return std::nullopt;
  return TCoordonneeGrille{c, ligne};
}

void TGrilleExtractionRencontre::SetPremiereColonne(int colonne) {
  // The last allowed first column keeps the view full: six hours with four visible stop at 2,
  // showing columns 2 to 5. When everything fits the maximum is 0, and the clamp then ignores the
  // asked column.
  const int maximum = std::max(0, static_cast<int>(Modele.NombreColonnes()) - ColonnesVisibles());
  PremiereColonne = std::clamp(colonne, 0, maximum);
  update();
}

// Painted from back to front: background, titles, cells, then lines. The cells fill their whole
// rectangles, so lines drawn earlier would be covered.
void TGrilleExtractionRencontre::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(clBtnFace));
  p.setFont(PoliceKit("Arial", 7, false));
  p.setPen(Qt::black);
  const int colonnes = ColonnesVisibles();
  const int total = static_cast<int>(Modele.NombreColonnes());
  // Column titles: the hours.
  for (int k = 0; k < colonnes; ++k) {
    const int c = k + PremiereColonne;
    const QRect titre(LargeurTitres + k * LargeurColonne, 0, LargeurColonne, HauteurTitres);
    if (c >= total) continue;
    std::string texte;
    // Each column is one hour after the previous, counted in minutes from the model's origin: with
    // an origin of 480, column 2 starts at 480 + 120 = 600, that is ten o'clock.
    TOutilDuree::FormaterMinutesEnHeuresEtMinutes(static_cast<std::int32_t>(Modele.Origine()) + c * 60, texte);
    p.drawText(titre, Qt::AlignCenter, ferTexte(texte));
  }
  // Row titles: the minutes that are multiples of 5.
  for (int r = 0; r < LignesGrilleRencontre; r += 5) {
    // The title's box is three rows high and starts one row above its own, which centres the text
    // on the row of minute r and gives it room, a single row being low. The title of minute 0
    // therefore reaches into the band of the column titles.
    const QRect titre(0, HauteurTitres + r * HauteurLigne - HauteurLigne, LargeurTitres - 4, 3 * HauteurLigne);
    p.drawText(titre, Qt::AlignRight | Qt::AlignVCenter, QString::number(r));
  }
  // The cells.
  for (int k = 0; k < colonnes; ++k) {
    const int c = k + PremiereColonne;
    if (c >= total) break;
    for (int r = 0; r < LignesGrilleRencontre; ++r) {
      const TRect z = RectangleCase({c, r});
      p.fillRect(VersQRect(z), VersQColor(Modele.CasePeinte({c, r}) ? ferBleu : ferGrisGrille));
    }
  }
  // The lines: every 5 minutes, darker every quarter, and the columns' sides.
  const int bas = HauteurTitres + LignesGrilleRencontre * HauteurLigne;
  // Lines stop at the last real column: with two hours in a layout of three, they end after the
  // second and leave the blank part empty.
  const int droite = LargeurTitres + std::min(colonnes, total - PremiereColonne) * LargeurColonne;
  for (int r = 0; r <= LignesGrilleRencontre; r += 5) {
    p.setPen(VersQColor(r % 15 == 0 ? ferQuart : ferLigne));
    p.drawLine(LargeurTitres, HauteurTitres + r * HauteurLigne, droite - 1, HauteurTitres + r * HauteurLigne);
  }
  p.setPen(VersQColor(ferQuart));
  for (int k = 0; k <= std::min(colonnes, total - PremiereColonne); ++k)
    p.drawLine(LargeurTitres + k * LargeurColonne, HauteurTitres, LargeurTitres + k * LargeurColonne, bas - 1);
}

void TGrilleExtractionRencontre::RedessinerBloc(const TBlocGrille& b) {
  // The block's corners are cells, both included. QRect also includes its second point, so the
  // area covers one more pixel to the right and below, where the separating lines next to the
  // block are drawn.
  const TRect a = RectangleCase({b.Left, b.Top}), z = RectangleCase({b.Right, b.Bottom});
  update(QRect(QPoint(a.Left, a.Top), QPoint(z.Right, z.Bottom)));
}

void TGrilleExtractionRencontre::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const auto c = CaseAuPoint(e->position().toPoint());
  if (!c) return;
  // The model decides what the press does. It answers a block when cells have to be redrawn and
  // nothing otherwise, so the grid never repaints on its own judgement.
  ProtegerGestionnaire([&] {
    if (const auto b = Modele.Appuyer(*c)) RedessinerBloc(*b);
  });
}

void TGrilleExtractionRencontre::mouseMoveEvent(QMouseEvent* e) {
  if (!Modele.TraitEnCours) return;
  QPoint p = e->position().toPoint();
  // A stroke that leaves the grid goes on along its edge instead of stopping. The right and bottom
  // limits take 1 off because a point exactly on them would divide to a column or row one too far,
  // which CaseAuPoint refuses.
  p.setX(std::clamp(p.x(), LargeurTitres, LargeurTitres + ColonnesVisibles() * LargeurColonne - 1));
  p.setY(std::clamp(p.y(), HauteurTitres, HauteurTitres + LignesGrilleRencontre * HauteurLigne - 1));
  const auto c = CaseAuPoint(p);
  if (!c) return;
  ProtegerGestionnaire([&] {
    if (const auto b = Modele.Deplacer(*c)) RedessinerBloc(*b);
  });
}

void TGrilleExtractionRencontre::mouseReleaseEvent(QMouseEvent* e) {
  // Qt keeps sending the mouse to the widget where the button was pressed, so the stroke also ends
  // here when the button is released outside the grid.
  if (e->button() == Qt::LeftButton) Modele.Relacher();
}

// ---- The dialog

TFicheExtractionRencontres::TFicheExtractionRencontres(TNetBase* base, ISourceExtractionRencontres& source,
                                                       std::uint32_t session, QWidget* owner)
    : TBVSkinFormArrondie(owner), Modele(source, session), Base(base), Source(source) {}

// The child controls belong to Qt's parent and are deleted by the base class, after Modele has
// been destroyed. The grid holds a reference to that model, so nothing run while it is being
// destroyed may read it.
TFicheExtractionRencontres::~TFicheExtractionRencontres() = default;

TFicheExtractionRencontres* TFicheExtractionRencontres::Creer(TNetBase* base, ISourceExtractionRencontres& source,
                                                              std::uint32_t session) {
  // FormCreate is run by this callback, registered under the class's name, and not by the
  // constructor. The registration must therefore come before the window is created.
  EnregistrerConstructeurFenetreArrondie("TFicheExtractionRencontres", [](TBVCustomFormArrondie* fenetre) {
    if (auto* f = dynamic_cast<TFicheExtractionRencontres*>(fenetre)) f->FormCreate();
  });
  return CreerFenetreArrondie<TFicheExtractionRencontres>(base, source, session);
}

// Creates the controls from top to bottom, left column then right, and ties each to the model. The
// order matters at the end: the first refresh uses the boxes, radios, brush and grid without
// testing for null, so they must exist by then.
void TFicheExtractionRencontres::FormCreate() {
  setObjectName("FicheExtractionRencontres");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(ferCle("FicExtRencontreTitreFiche"));
  SetClientWidth(ferLargeur);
  SetClientHeight(ferHauteur);
  QFont gras = PoliceKit("Arial", 8, true);
  setFont(gras);
  const QMargins m = contentsMargins();
  const auto panneau = [](QWidget* parent, const char* nom, const QRect& g) {
    auto* p = new TBVSkinPanel(parent);
    p->setObjectName(nom);
    p->SetBevelOuter(bvNone);
    p->setGeometry(g);
    return p;
  };
  const auto libelle = [](QWidget* parent, const char* nom, const QString& texte, const QRect& g) {
    auto* l = new TBVLabel(parent);
    l->setObjectName(nom);
    l->SetCaption(texte);
    l->setGeometry(g);
    return l;
  };
  // The translation key serves twice, as the label's text and as its object name.
  const auto titre = [&libelle](QWidget* parent, const char* cle, int largeur) {
    return libelle(parent, cle, ferCle(cle), QRect(4, 2, largeur - 8, 16));
  };
  const auto caseACocher = [](QWidget* parent, const char* nom, const char* cle, const QRect& g) {
    auto* c = new TBVSkinCheckBox(parent);
    c->setObjectName(nom);
    c->SetCaption(ferCle(cle));
    c->SetAutoSize(false);
    c->setGeometry(g);
    return c;
  };
  const auto combo = [](QWidget* parent, const char* nom, const std::vector<QString>& elements, const QRect& g) {
    auto* c = new TBVbsSkinComboBox(parent);
    c->setObjectName(nom);
    for (const QString& e : elements) c->addItem(e);
    c->setCurrentIndex(0);
    c->setGeometry(g);
    return c;
  };
  // Positions start inside the window frame's margins. Down the left column, yGauche is haut + 260
  // for the duration, + 308 for the wishes and + 378 for the states, whose panel ends at haut +
  // 440, above the buttons.
  const int gauche = m.left() + 8, haut = m.top() + 6;

  // Subject and resources.
  PanelMatiereEtRessources =
      panneau(this, "PanelMatiereEtRessources", QRect(gauche, haut, ferLargeurGauche, ferHauteurListes + 64));
  titre(PanelMatiereEtRessources, "FicExtRencontreRessources", ferLargeurGauche);
  MultiListesExtractionRencontre = new TBVMultiListes(PanelMatiereEtRessources);
  MultiListesExtractionRencontre->setObjectName("MultiListesExtractionRencontre");
  MultiListesExtractionRencontre->SetListCount(NombreListesRencontre);
  MultiListesExtractionRencontre->SetDefaultRowHeight(15);
  MultiListesExtractionRencontre->SetZoKOptions(AvecSuppression);
  MultiListesExtractionRencontre->SetOptions(goFixedVertLine | goVertLine | goThumbTracking);
  const TPeintreCellule peintre = [this](TZoKCustomList* l, int, int ligne, TListZoKDrawState etat, TRect& rect) {
    PeindreLigne(l, ligne, (etat & gdSelected) != 0, rect);
  };
  MultiListesExtractionRencontre->SupprimerColonnes();
  MultiListesExtractionRencontre->AjouterColonne("1", ferLargeurListe, {}, peintre, peintre, peintre);
  MultiListesExtractionRencontre->setGeometry(4, 20, ferLargeurGauche - 8, ferHauteurListes);
  for (int k = 1; k <= MultiListesExtractionRencontre->ListCount(); ++k) {
    TBVMListe* liste = MultiListesExtractionRencontre->Liste(k);
    // Lists are numbered from 1 in the control and from 0 in the model, hence k - 1 here and in
    // the handlers below. The mouse-up is used rather than the selection, so clicking a row that
    // is already selected also counts.
    liste->OnMouseUp = [this, k](QWidget*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int, int) {
      if (bouton != Qt::LeftButton) return;
      // The choice runs once the list has ended its own handling of the click.
      QPointer<TFicheExtractionRencontres> garde(this);
      QMetaObject::invokeMethod(
          this,
          [garde, k] {
            // The call waits in the event queue, so the dialog may have been destroyed in between;
            // the guarded pointer is then null.
            if (garde)
              ProtegerGestionnaire([&] {
                if (garde->Modele.CliquerListe(static_cast<std::uint8_t>(k - 1))) garde->ActualiserListes();
              });
          },
          Qt::QueuedConnection);
    };
  }
  MultiListesExtractionRencontre->SurSelection = [this](QWidget* s) {
    const int k = MultiListesExtractionRencontre->IndiceListe(s);
    TBVMListe* l = MultiListesExtractionRencontre->Liste(k);
    if (l == nullptr) return;
    // With nothing selected the model receives row 0, which is the title row and never a resource.
    // LigneSelectionnee counts selected rows from 1.
    const std::uint32_t ligne = l->NombreLignesSelectionnees() > 0 ? l->LigneSelectionnee(1) : 0;
    Modele.SelectionnerLigne(static_cast<std::uint8_t>(k - 1), ligne);
  };
  MultiListesExtractionRencontre->SurSuppression = [this](QWidget* s) {
    const int k = MultiListesExtractionRencontre->IndiceListe(s);
    TBVMListe* l = MultiListesExtractionRencontre->Liste(k);
    if (l == nullptr || l->NombreLignesSelectionnees() == 0) return;
    Modele.SupprimerLigne(static_cast<std::uint8_t>(k - 1), l->LigneSelectionnee(1));
    ActualiserListes();
  };
  // The model asks for resources through this callback and so needs no knowledge of windows.
  // Capturing this is sound because the model is a member of the dialog and disappears with it.
  Modele.Choisir = [this](std::uint8_t liste, const std::vector<std::uint32_t>& offerts,
                          std::vector<std::uint32_t>& choisis) {
    return ChoisirRessourcesRencontre(Base, Source, liste, offerts, choisis);
  };
  PanelChoix = panneau(PanelMatiereEtRessources, "PanelChoix", QRect(4, ferHauteurListes + 22, ferLargeurGauche - 8, 40));
  PanelChoix->GestionActivation = true;
  BtnRadioAuMoinsUneRessource = new TBVSkinRadioButton(PanelChoix);
  BtnRadioToutesLesRessources = new TBVSkinRadioButton(PanelChoix);
  int y = 2;
  for (auto [radio, nom, cle] : {std::tuple{BtnRadioAuMoinsUneRessource, "BtnRadioAuMoinsUneRessource",
                                            "FicExtRencontreAuMoinsRessource"},
                                 std::tuple{BtnRadioToutesLesRessources, "BtnRadioToutesLesRessources",
                                            "FicExtRencontreToutesLesRessources"}}) {
    radio->setObjectName(nom);
    radio->SetCaption(ferCle(cle));
    radio->GroupeIndex = 1;
    radio->SetAutoSize(false);
    radio->setGeometry(4, y, ferLargeurGauche - 16, 17);
    // Both radios share one handler that reads the state of the "all resources" one: a click on it
    // gives true, a click on the other gives false once the group has released it. Synchroniser
    // then aligns both with the model.
    radio->OnClick = [this](QWidget*) {
      ProtegerGestionnaire([&] {
        Modele.ChoisirToutesRessources(BtnRadioToutesLesRessources->Checked());
        Synchroniser();
      });
    };
    y += 19;
  }

  // Duration and wishes.
  int yGauche = haut + ferHauteurListes + 70;
  GroupDuree = panneau(this, "GroupDuree", QRect(gauche, yGauche, ferLargeurGauche, 44));
  titre(GroupDuree, "FicExtRencontreCaracteriques", ferLargeurGauche);
  LabelDuree = libelle(GroupDuree, "LabelDuree", " Durée :", QRect(4, 22, 80, 17));
  // The index itself goes to the model, so the order is a contract: 0 is every duration, and index
  // i stands for DureeMinimaleRencontre + i - 1 minutes. If the minimum were 5, index 3 would read
  // 7 minutes.
  std::vector<QString> durees{ferCle("FicExtRencontreToutes")};
  for (int d = DureeMinimaleRencontre; d <= DureeMaximaleRencontre; ++d)
    durees.push_back(QString::number(d) + " " + ferCle("FicExtRencontreMinutes"));
  ComboBoxDuree = combo(GroupDuree, "ComboBoxDuree", durees, QRect(100, 21, 150, 19));
  // The activated signal comes from a choice by the user and not from setCurrentIndex, so
  // Synchroniser can move the combo without calling the model back.
  QObject::connect(ComboBoxDuree, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    ProtegerGestionnaire([&] { Modele.ChoisirDuree(i); });
  });
  yGauche += 48;
  panelDesiderata = panneau(this, "panelDesiderata", QRect(gauche, yGauche, ferLargeurGauche, 66));
  libelle(panelDesiderata, "LabelDesiderata", "Desiderata", QRect(4, 2, ferLargeurGauche - 8, 16));
  // Both combos share these entries and pass their position to the model, from 0 for all to 3 for
  // indispensable. Reordering them would change the meaning of a choice.
  const std::vector<QString> voeux{ferCle("FicExtRencontreTous"), ferCle("FicExtRencontreFacultatif"),
                                   ferCle("FicExtRencontreSouhaite"), ferCle("FicExtRencontreIndispensable")};
  LabelProfesseur = libelle(panelDesiderata, "LabelProfesseur", "Professeur :", QRect(4, 22, 90, 17));
  ComboBoxProfesseur = combo(panelDesiderata, "ComboBoxProfesseur", voeux, QRect(100, 21, 150, 19));
  LabelResponsable = libelle(panelDesiderata, "LabelResponsable", "Responsable :", QRect(4, 44, 90, 17));
  ComboBoxResponsable = combo(panelDesiderata, "ComboBoxResponsable", voeux, QRect(100, 43, 150, 19));
  QObject::connect(ComboBoxProfesseur, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    ProtegerGestionnaire([&] { Modele.ChoisirProfesseur(i); });
  });
  QObject::connect(ComboBoxResponsable, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    ProtegerGestionnaire([&] { Modele.ChoisirResponsable(i); });
  });

  // States of the meetings.
  yGauche += 70;
  PanelEtatRencontre = panneau(this, "PanelEtatRencontre", QRect(gauche, yGauche, ferLargeurGauche, 62));
  titre(PanelEtatRencontre, "FicExtRencontreEtatDesRencontres", ferLargeurGauche);
  const int demi = ferLargeurGauche / 2;
  CheckBoxVerrouilles = caseACocher(PanelEtatRencontre, "CheckBoxVerrouilles", "FicExtRencontreVerrouillees",
                                    QRect(8, 22, demi - 12, 17));
  CheckBoxPlaces = caseACocher(PanelEtatRencontre, "CheckBoxPlaces", "FicExtRencontrePlacees", QRect(8, 41, demi - 12, 17));
  CheckBoxNonPlaces = caseACocher(PanelEtatRencontre, "CheckBoxNonPlaces", "FicExtRencontreNonPlacees",
                                  QRect(demi, 22, demi - 8, 17));
  CheckBoxEchec = caseACocher(PanelEtatRencontre, "CheckBoxEchec", "FicExtRencontreEnEchec", QRect(demi, 41, demi - 8, 17));
  // Each box is paired with the model method that receives its new state. One click may alter
  // other states too, which is why the whole dialog is synchronised afterwards.
  for (auto [c, clic] :
       {std::pair{CheckBoxVerrouilles, &TModeleExtractionRencontres::CliquerVerrouilles},
        std::pair{CheckBoxPlaces, &TModeleExtractionRencontres::CliquerPlaces},
        std::pair{CheckBoxNonPlaces, &TModeleExtractionRencontres::CliquerNonPlaces},
        std::pair{CheckBoxEchec, &TModeleExtractionRencontres::CliquerEchec}}) {
    // The pair's two names are copied into the closure explicitly: structured bindings cannot be
    // captured by plain name before C++20, and references to them would dangle after the loop.
    c->OnClick = [this, c = c, clic = clic](QWidget*) {
      ProtegerGestionnaire([&] {
        (Modele.*clic)(c->Checked());
        Synchroniser();
      });
    };
  }

  // Occupation: the brush and the grid.
  const int xDroite = gauche + ferLargeurGauche + 10, largeurDroite = ferLargeur - ferLargeurGauche - 26;
  ZoKPanel1 = panneau(this, "ZoKPanel1", QRect(xDroite, haut, largeurDroite, 396));
  titre(ZoKPanel1, "FicExtRencontreOccupation", largeurDroite);
  BtnPlaces = new TBVFlatBoutonImage(ZoKPanel1);
  BtnPlaces->setObjectName("BtnPlaces");
  BtnPlaces->ChargerImageBouton("PinceauBleu");
  BtnPlaces->SetGroupIndex(1);
  // Alone in its group, the brush must be allowed to come up again, or a second click could not
  // put it down.
  BtnPlaces->SetAllowAllUp(true);
  BtnPlaces->setGeometry(8, 22, 24, 24);
  BtnPlaces->OnClick = [this] { ProtegerGestionnaire([&] { BtnPlacesClick(); }); };
  LabelPlaces = libelle(ZoKPanel1, "LabelPlaces", ferCle("FicExtRencontrePlacees"), QRect(36, 26, 150, 17));
  // The label acts as part of the button, but only while the button is enabled.
  RelierClicLibelle(LabelPlaces, [this] {
    if (BtnPlaces->isEnabled()) BtnPlaces->Click();
  });
  PanelGrille = panneau(ZoKPanel1, "PanelGrille", QRect(4, 50, largeurDroite - 8, 344));
  GrilleExtractionRencontre = new TGrilleExtractionRencontre(Modele, PanelGrille);
  const QSize taille = GrilleExtractionRencontre->TailleNecessaire();
  // Centred both ways.
  const int colonnes = static_cast<int>(Modele.NombreColonnes());
  const bool barre = colonnes > GrilleExtractionRencontre->ColonnesVisibles();
  // The scroll bar covers the grid's bottom margin, so only the part exceeding it adds height. For
  // instance, a bar of 16 over a margin of 4 adds 12 to the height that is centred.
  const int hauteurBarre = barre ? TBVSkinListe::HauteurAscenseurListe() - TGrilleExtractionRencontre::MargeBas : 0;
  const int hautGrille = std::max(0, (PanelGrille->height() - taille.height() - hauteurBarre) / 2);
  GrilleExtractionRencontre->setGeometry((PanelGrille->width() - taille.width()) / 2, hautGrille, taille.width(),
                                         taille.height());
  // The hours past the fourth scroll.
  if (barre) {
    BarreColonnes = new TBVbsSkinScrollBar(PanelGrille, Qt::Horizontal);
    BarreColonnes->setObjectName("BarreColonnes");
    BarreColonnes->SetRange(0, colonnes - 1, GrilleExtractionRencontre->ColonnesVisibles());
    BarreColonnes->setGeometry(GrilleExtractionRencontre->x() + TGrilleExtractionRencontre::LargeurTitres,
                               hautGrille + taille.height() - TGrilleExtractionRencontre::MargeBas,
                               GrilleExtractionRencontre->ColonnesVisibles() * TGrilleExtractionRencontre::LargeurColonne,
                               TBVSkinListe::HauteurAscenseurListe());
    // The bar's position is the model column shown first; the grid clamps it again, so a position
    // near the end still shows a full view.
    BarreColonnes->OnChange = [this](QWidget*) { GrilleExtractionRencontre->SetPremiereColonne(BarreColonnes->Position()); };
  }

  CheckBoxDepuisListeRencontre = caseACocher(this, "CheckBoxDepuisListeRencontre",
                                             "FicExtRencontreExtraireListeCourante",
                                             QRect(xDroite + 4, haut + 402, largeurDroite - 8, 17));
  CheckBoxDepuisListeRencontre->OnClick = [this](QWidget*) {
    ProtegerGestionnaire([&] { Modele.CliquerDepuisListe(CheckBoxDepuisListeRencontre->Checked()); });
  };

  // The buttons.
  const int yBoutons = m.top() + ferHauteur - ferHauteurBouton - 8;
  // Four buttons of 80 with 8 after each take 352, so the first starts at 560 - 352 = 208 and the
  // last ends at 552, in line with the right panel.
  int xBouton = m.left() + ferLargeur - 4 * (ferLargeurBouton + 8);
  for (auto [bouton, nom, cle, tag] :
       {std::tuple{&BtnExtraire, "BtnExtraire", "FicExtRencontreExtraire", BoutonRencontreExtraire},
        std::tuple{&BtnAjouter, "BtnAjouter", "FicExtRencontreAjouter", BoutonRencontreAjouter},
        std::tuple{&BtnEnlever, "BtnEnlever", "FicExtRencontreEnlever", BoutonRencontreEnlever},
        std::tuple{&BtnAnnuler, "BtnAnnuler", "FicExtRencontreAnnuler", BoutonRencontreAnnuler}}) {
    auto* b = new TBVbsSkinButton(this);
    b->setObjectName(nom);
    b->UseSkinSize = false;
    b->SetCaption(ferCle(cle));
    b->setGeometry(xBouton, yBoutons, ferLargeurBouton, ferHauteurBouton);
    const std::uint8_t t = tag;
    b->OnClick = [this, t](QWidget*) { ProtegerGestionnaire([&] { BtnExtraireClick(t); }); };
    *bouton = b;
    xBouton += ferLargeurBouton + 8;
  }
  BtnAnnuler->Cancel = true;
  // Replaces the handler set in the loop: cancelling goes through Modele.Annuler, not
  // CliquerBouton. ModalResult is copied before hide(), so the answer is in place when the window
  // disappears.
  BtnAnnuler->OnClick = [this](QWidget*) {
    ProtegerGestionnaire([&] {
      Modele.Annuler();
      ModalResult = Modele.ModalResult;
      hide();
    });
  };
  BtnExtraire->SetDefault(true);

  ActualiserListes();
  Synchroniser();
}

void TFicheExtractionRencontres::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  // The multi-list lays its lists out in the window's own show and hides itself there (it is
  // not visible yet): laid out again once the show is over.
  QPointer<TFicheExtractionRencontres> garde(this);
  QMetaObject::invokeMethod(
      this,
      [garde] {
        // By the time this runs, a quick answer may have hidden the dialog or destroyed it, and
        // there is then nothing to lay out.
        if (garde && garde->isVisible()) garde->ActualiserListes();
      },
      Qt::QueuedConnection);
}

void TFicheExtractionRencontres::closeEvent(QCloseEvent* e) {
  // A result of 0 means that no button has answered, as when the window is closed from its frame:
  // this counts as a cancellation. A result already set is kept.
  if (ModalResult == 0) {
    Modele.Annuler();
    ModalResult = Modele.ModalResult;
  }
  TBVSkinFormArrondie::closeEvent(e);
}

void TFicheExtractionRencontres::BtnExtraireClick(std::uint8_t tag) {
  // When the model refuses the action, the dialog stays open with its ModalResult unchanged.
  if (!Modele.CliquerBouton(tag)) return;
  ModalResult = Modele.ModalResult;
  hide();
}

// Comparing the two states avoids a double toggle: a click puts the button down while the model is
// still up, they differ, and the model toggles once. If the model does not follow, Synchroniser
// puts the button back to the model's state.
void TFicheExtractionRencontres::BtnPlacesClick() {
  // The button has changed its state already; the model toggles from its own.
  if (BtnPlaces->Enfonce() != Modele.BtnPlacesEnfonce) Modele.CliquerBtnPlaces();
  Synchroniser();
}

// Copies the model to the controls, never the reverse. Checks, the brush and the duration are
// written only when they differ, so a handler ending here does not set again the control just
// clicked.
void TFicheExtractionRencontres::Synchroniser() {
  for (auto [c, v] : {std::pair{CheckBoxVerrouilles, Modele.Verrouilles}, std::pair{CheckBoxPlaces, Modele.Places},
                      std::pair{CheckBoxNonPlaces, Modele.NonPlaces}, std::pair{CheckBoxEchec, Modele.Echec}}) {
    if (c->Checked() != v) c->SetCoche(v);
    DefinirActivation(c, Modele.CasesEtatsActives);
  }
  if (BtnPlaces->Enfonce() != Modele.BtnPlacesEnfonce) BtnPlaces->SetEnfonce(Modele.BtnPlacesEnfonce);
  GrilleExtractionRencontre->setCursor(Modele.CurseurGrille != 0 ? CurseurNomme(Modele.CurseurGrille)
                                                                 : QCursor(Qt::ArrowCursor));
  if (BtnRadioToutesLesRessources->Checked() != Modele.ToutesCochee) BtnRadioToutesLesRessources->SetCoche(Modele.ToutesCochee);
  if (BtnRadioAuMoinsUneRessource->Checked() != Modele.AuMoinsUneCochee)
    BtnRadioAuMoinsUneRessource->SetCoche(Modele.AuMoinsUneCochee);
  PanelChoix->SetEnabled(Modele.PanneauChoixActif);
  if (ComboBoxDuree->currentIndex() != Modele.IndexDuree) ComboBoxDuree->setCurrentIndex(Modele.IndexDuree);
  // The whole grid is repainted because a change elsewhere in the dialog gives no block of altered
  // cells.
  GrilleExtractionRencontre->update();
}

void TFicheExtractionRencontres::ActualiserListes() {
  // The lists share the height again; unseen, the multi-list hides itself: shown again.
  for (std::uint8_t k = 0; k < NombreListesRencontre; ++k)
    MultiListesExtractionRencontre->SetNombreLignes(k + 1, static_cast<int>(Modele.NombreLignes(k)));
  // The row counts are set first, since the height is shared out from them; showing and repainting
  // come after the layout.
  MultiListesExtractionRencontre->Disposer();
  MultiListesExtractionRencontre->show();
  MultiListesExtractionRencontre->Invalider();
  Synchroniser();
}

// Row 0 is the title row that invites adding, and resource rows start at 1, the same numbering
// that the model's TexteLigne takes. The painter's state is saved and restored because the clip
// and pen set here would otherwise affect the cells drawn next.
void TFicheExtractionRencontres::PeindreLigne(TZoKCustomList* liste, int ligne, bool selectionnee, TRect& rect) {
  QPainter* p = liste->Canevas();
  const int k = MultiListesExtractionRencontre->IndiceListe(liste);
  if (p == nullptr || k < 1 || ligne < 0) return;
  const auto l = static_cast<std::uint8_t>(k - 1);
  p->save();
  const QRect zone = VersQRect(rect);
  p->setClipRect(zone);
  TRect texte = rect;
  if (ligne == 0) {
    // The empty row: the list's title after the adding picture.
    p->fillRect(zone, VersQColor(liste->CreateColor()));
    p->setPen(VersQColor(liste->CouleurTexteCreation()));
    p->setFont(PoliceKit("Arial", 7, false));
    const QImage ajout = ImageParNom("+AjoutItem");
    // The picture is centred in the row's height: in a row of 15, one 9 high starts 3 below the
    // top. The title then starts 2 past its width.
    p->drawImage(QPoint(rect.Left + 1, rect.Top + (rect.Hauteur() - ajout.height()) / 2), ajout);
    texte.Left += ajout.width() + 2;
    DessinerTexteCelluleSansFond(*p, texte, 2, 1, ferCle(CleTitreListeRencontre(l)), 0);
  } else {
    // A resource row: black on white, white on the selection's colour.
    p->fillRect(zone, selectionnee ? VersQColor(ferSelection) : QColor(Qt::white));
    p->setPen(selectionnee ? QColor(Qt::white) : QColor(Qt::black));
    DessinerTexteListe(*p, texte, ferTexte(Modele.TexteLigne(l, static_cast<std::uint32_t>(ligne))), true, false, 0,
                       false, false);
  }
  p->restore();
}

// ---- The selection of a list's resources and the modal run

bool ChoisirRessourcesRencontre(TNetBase* base, ISourceExtractionRencontres& source, std::uint8_t liste,
                                const std::vector<std::uint32_t>& offerts, std::vector<std::uint32_t>& choisis) {
  // Emptied first, so that false always comes with an empty result. True can also come with an
  // empty result, when the user confirms without selecting a row.
  choisis.clear();
  if (offerts.empty()) return false;
  TSessionSelection session;
  TSourceSelectionRencontre sourceSelection(base, source, liste, offerts);
  // The window works on session and sourceSelection by reference. Being declared after them, it is
  // destroyed before them, and this order must be kept.
  std::unique_ptr<TFicheSelection> f(TFicheSelection::Creer(session, sourceSelection));
  f->hide();
  session.Etat.Options[SelectionMatieres][OptionUniquementExtraits] = 0;
  session.Etat.Options[SelectionMatieres][OptionPanneauMEF] = 0;
  f->Preparer(SelectionMatieres, 0, false, false, false);
  f->SetCaption(ferCle(CleSelectionListeRencontre(liste)));
  if (f->ListeSelection != nullptr) {
    // The single column takes its text from the extraction source, so the rows read as they do in
    // the dialog's own lists.
    f->RemplacerColonnes({{"1", ferLargeurSelection, [&source, liste](std::uint8_t, std::uint32_t e) {
                             return source.TexteElement(liste, e);
                           }}});
    f->ListeSelection->SetZoKOptions(AvecMultiSelec | AvecModification);
  }
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const QRect zone = ecran != nullptr ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
  // The anchor is a point, a rectangle without width or height, at the top middle of the usable
  // screen. Without a screen, a 1024 by 768 area stands in, which puts it at x = 511.
  const TRect ancre{zone.center().x(), zone.top(), zone.center().x(), zone.top()};
  const auto recherche = [&session, &sourceSelection](const QString& texte) {
    return static_cast<int>(
        RechercherDansSelection(session.Liste, sourceSelection, GenreSourceMatieres, texte.toStdString()));
  };
  if (f->Executer(ancre, f->NombreLignesListe(), {}, recherche, false, 0) != 1 || f->ListeSelection == nullptr)
    return false;
  // Each selected row number, counted from 1, first moves the session's list to that row, and the
  // element is then read as the current one. Rows that cannot be reached or have no element are
  // skipped, and the choice keeps the order of the selection.
  for (int i = 1; i <= f->ListeSelection->NombreLignesSelectionnees(); ++i)
    if (session.Liste.AllerALigne(f->ListeSelection->LigneSelectionnee(i)) && session.Liste.Courante() != nullptr)
      choisis.push_back(session.Liste.Courante()->Numero);
  return true;
}

int OuvrirFicheExtractionRencontres(TNetBase* base, ISourceExtractionRencontres& source, std::uint32_t session) {
  // The dialog lives just for this call and keeps a reference to source, which must stay valid
  // until Executer returns.
  std::unique_ptr<TFicheExtractionRencontres> f(TFicheExtractionRencontres::Creer(base, source, session));
  return f->Executer();
}

}  // namespace brevanor
