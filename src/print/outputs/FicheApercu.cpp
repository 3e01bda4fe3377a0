/*
 * Shows a report's pages at a chosen zoom beside a column of thumbnails, and runs the report from
 * the same window; a second small dialog picks the pages and copies. SetRapport gives the report,
 * then Preparer places the window, fits the zoom and draws. Modele holds the current page, the
 * zoom and the page range: a click, key or wheel turn changes it, and Dessiner then remakes the
 * picture and writes the texts and button states back from it. Closing sets ModalResult and hides
 * the window, and hiding saves its place.
 */
#include "print/outputs/FicheApercu.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QWheelEvent>
#include <exception>
#include <utility>
#include <vector>

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/outputs/CibleImprimante.h"
#include "print/outputs/RejeuPage.h"
#include "ui/kit/UtilitairesFenetres.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/PlacementEcran.h"

namespace brevanor {

namespace {

// The text comes back through t, which stays empty if TraduireCle writes nothing; fromStdString
// reads it as UTF-8.
QString apercuTraduit(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return QString::fromStdString(t);
}

// Pixels left free around the white sheet inside the picture, on all four sides.
constexpr int apercuEcart = 10;
// Passed both when the window's place is restored and when it is saved; the two calls must use the
// same keys to meet on the same entry.
const std::vector<std::string> apercuCles{"Print"};

// The thumbnail rows: the page inset on a white sheet (13 pixels on the sides and bottom for a
// page taller than wide, 10 otherwise, one text height at the top), its number at the row's
// top left on the active title colour for the current page, on the skin colour otherwise.
class TDelegueMiniatures : public QStyledItemDelegate {
 public:
  // The window is also the Qt parent, so it deletes the delegate, and the reference stays usable
  // as long as the list paints.
  explicit TDelegueMiniatures(TFicheApercuImp& fiche) : QStyledItemDelegate(&fiche), fiche_(fiche) {}
  // The colours and the current page are read from the window at each painting, so after a page or
  // skin change a plain update of the list's viewport is enough.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const TJeuxCouleurs jeu = fiche_.JeuCouleurs();
    const QRect r = option.rect;
    const QImage vignette = index.data(Qt::UserRole).value<QImage>();
    // Rows count from 0 and pages from 1: page 3 is row 2.
    const bool courant = index.row() == fiche_.Modele.PageCourante - 1;
    const int hauteurTexte = option.fontMetrics.height();
    const int bord = vignette.height() > vignette.width() ? 13 : 10;
    p->save();
    p->fillRect(r, VersQColor(jeu.Light));
    // For a row of 128 by 181 with text 15 high and a tall page, the sheet starts at (13, 15) and
    // measures 102 by 153. A row too small for its margins gives an invalid rectangle, which the
    // test below keeps from being drawn into.
    const QRect feuille(r.left() + bord, r.top() + hauteurTexte, r.width() - 2 * bord, r.height() - hauteurTexte - bord);
    p->fillRect(feuille, Qt::white);
    if (!vignette.isNull() && feuille.isValid()) p->drawImage(feuille, vignette);
    const QRect bandeau(r.left(), r.top(), r.width(), hauteurTexte);
    p->fillRect(bandeau, VersQColor(courant ? jeu.Foncee : jeu.Light));
    p->setPen(courant ? Qt::white : Qt::black);
    p->drawText(bandeau.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
    p->restore();
  }
  // Row height: the column width times the page picture's height over its width, rounded.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    // The height follows the main picture, margins included, whatever page the row shows: a column
    // of 128 and a picture of 444 by 610 give 128 * 610 / 444 = 175.9, so 176. A picture without
    // width gives a square row instead of a division by zero.
    const int l = fiche_.ListeMiniatures->viewport()->width();
    const QSize image = fiche_.Image1->size();
    const int h = image.width() > 0 ? static_cast<int>(std::lround(static_cast<double>(l) * image.height() / image.width())) : l;
    return {l, std::max(h, 1)};
  }

 private:
  TFicheApercuImp& fiche_;
};

}  // namespace

// ---- Pages/copies dialog

TFicheApercuImpConfiguration::TFicheApercuImpConfiguration(TDocumentImprime document, QWidget* parent)
    : TBVSkinFormArrondie(parent), Document(document) {
  // Document is the dialog's own copy. Nothing reaches the preview until the caller reads it back
  // after Executer.
  Initialiser();
  SetCaption(apercuTraduit("FicheImpressionApercuUtilLibPagesAImprimer"));
  auto* groupe = new QGroupBox(" " + apercuTraduit("FicheImpressionApercuUtilLibSelectionDePage") + " ", this);
  // The three radio buttons share groupe as parent, which makes them exclude one another although
  // the third sits in a nested layout.
  RadioBoutonToutesLesPages = new QRadioButton(apercuTraduit("FicheImpressionApercuUtilLibToutes"), groupe);
  RadioBoutonPageEnCours = new QRadioButton(apercuTraduit("FicheImpressionApercuUtilLibPageEnCours") + " (" +
                                                apercuTraduit("FicheImpressionApercuUtilLibPageEnCoursNo") +
                                                QString::number(Document.PageCourante) + ")",
                                            groupe);
  RadioBoutonPagesChoisies = new QRadioButton(
      apercuTraduit("FicheImpressionApercuUtilLibPages") + " " + apercuTraduit("FicheImpressionApercuUtilLibDe"), groupe);
  EditPremierePageImp = new QLineEdit(groupe);
  EditDernierePageImp = new QLineEdit(groupe);
  auto* labelA = new QLabel(apercuTraduit("FicheImpressionApercuUtilLibA"), groupe);
  auto* g = new QVBoxLayout(groupe);
  g->addWidget(RadioBoutonToutesLesPages);
  g->addWidget(RadioBoutonPageEnCours);
  auto* ligne = new QHBoxLayout;
  // The casts give the braced list a single element type, without which the loop could not deduce
  // it.
  for (QWidget* w : {static_cast<QWidget*>(RadioBoutonPagesChoisies), static_cast<QWidget*>(EditPremierePageImp),
                     static_cast<QWidget*>(labelA), static_cast<QWidget*>(EditDernierePageImp)})
    ligne->addWidget(w);
  g->addLayout(ligne);
  EditNombreCopies = new QLineEdit(QString::number(Document.Copies), this);
  BoutonFermer = new QPushButton(apercuTraduit("FicheImpressionApercuLibFermer"), this);
  auto* l = new QVBoxLayout(this);
  l->addWidget(groupe);
  auto* copies = new QHBoxLayout;
  copies->addWidget(new QLabel(apercuTraduit("FicheImpressionApercuUtilLibNbDeCopies"), this));
  copies->addWidget(EditNombreCopies);
  l->addLayout(copies);
  l->addWidget(BoutonFermer);

  // When the document allows no choice, only "all pages" stays enabled, and it is the button
  // checked at the start.
  const bool choix = Document.ChoixPossible();
  for (QWidget* w : {static_cast<QWidget*>(RadioBoutonPageEnCours), static_cast<QWidget*>(RadioBoutonPagesChoisies),
                     static_cast<QWidget*>(EditPremierePageImp), static_cast<QWidget*>(EditDernierePageImp),
                     static_cast<QWidget*>(labelA)})
    w->setEnabled(choix);
  // Writes both fields from Document. The handlers below take their own copy of this function,
  // since the local one ends with the constructor.
  const auto montrer = [this] {
    EditPremierePageImp->setText(QString::number(Document.PremierePage));
    EditDernierePageImp->setText(QString::number(Document.DernierePage));
  };
  // Checked before the handler is connected, so Document keeps the range it was built with; the
  // fields are therefore filled by the direct call that follows.
  RadioBoutonToutesLesPages->setChecked(true);
  montrer();
  // toggled also comes when the button is released by a sibling, hence the test. The comma keeps
  // both calls under it.
  connect(RadioBoutonToutesLesPages, &QRadioButton::toggled, this, [this, montrer](bool on) {
    if (on) Document.ToutesLesPages(), montrer();
  });
  connect(RadioBoutonPageEnCours, &QRadioButton::toggled, this, [this, montrer](bool on) {
    if (on) Document.PageEnCours(), montrer();
  });
  // Fires on Enter or when the field loses the focus, not at each key. The text returned by
  // SaisirPremiere replaces what was typed, so the field shows what the document answered.
  connect(EditPremierePageImp, &QLineEdit::editingFinished, this, [this] {
    EditPremierePageImp->setText(QString::fromStdString(Document.SaisirPremiere(EditPremierePageImp->text().toStdString())));
  });
  connect(EditDernierePageImp, &QLineEdit::editingFinished, this, [this] {
    EditDernierePageImp->setText(QString::fromStdString(Document.SaisirDerniere(EditDernierePageImp->text().toStdString())));
  });
  // textEdited comes from the user's typing and not from setText, so putting a corrected text back
  // does not call this again. The comparison spares an unchanged text, as setText would send the
  // cursor to the end.
  connect(EditNombreCopies, &QLineEdit::textEdited, this, [this](const QString& t) {
    const QString montre = QString::fromStdString(Document.SaisirCopies(t.toStdString()));
    if (montre != t) EditNombreCopies->setText(montre);
  });
  // The window is hidden, not destroyed: Document must still be readable by the caller.
  connect(BoutonFermer, &QPushButton::clicked, this, [this] {
    ModalResult = mrOk;
    hide();
  });
}

// ---- Preview

TFicheApercuImp::TFicheApercuImp(QWidget* parent) : TBVSkinFormArrondie(parent) {
  Initialiser();
  Resizeable = true;
  SetCaption(QString::fromUtf8("Aperçu avant impression"));
  const auto bouton = [this](const char* texte) {
    auto* b = new QToolButton(this);
    b->setText(QString::fromUtf8(texte));
    return b;
  };
  BoutonZoomAjuste = bouton("[ ]");
  // The three checkable buttons are the zoom modes. Their checked state is the only record of the
  // mode, and resizeEvent reads it to choose the new zoom.
  BoutonZoomAjuste->setCheckable(true);
  BoutonZoom100 = bouton("1:1");
  BoutonZoom100->setCheckable(true);
  BoutonZoomLargeur = bouton("<->");
  BoutonZoomLargeur->setCheckable(true);
  BoutonZoomMoins = bouton("-");
  BoutonZoomPlus = bouton("+");
  BoutonPremierePage = bouton("|<");
  BoutonPagePrec = bouton("<");
  BoutonPageSuiv = bouton(">");
  BoutonDernierePage = bouton(">|");
  BoutonOutilImpression = bouton("...");
  EditZoom = new QLineEdit(this);
  EditZoom->setFixedWidth(60);
  EditPage = new QLineEdit(this);
  EditPage->setFixedWidth(90);
  BoutonFermer = new QPushButton(this);
  BoutonImprimer = new QPushButton(this);
  ListeMiniatures = new QListWidget(this);
  ListeMiniatures->setViewMode(QListView::ListMode);
  ListeMiniatures->setFixedWidth(130);
  ListeMiniatures->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListeMiniatures->setItemDelegate(new TDelegueMiniatures(*this));
  // The list may then measure one row for all, which holds because sizeHint does not look at the
  // row.
  ListeMiniatures->setUniformItemSizes(true);
  PanelZoom = new QLabel(this);
  PanelPage = new QLabel(this);
  // Made without a parent because setWidget below hands it to the scroll area.
  Image1 = new QLabel;
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ZonePage = new QScrollArea(this);
  // The scroll area does not resize its widget by default, so Image1 keeps the size Dessiner gives
  // it and the bars appear when it exceeds the view.
  ZonePage->setWidget(Image1);
  ZonePage->setAlignment(Qt::AlignCenter);
  // Mouse events over the page go to the label first; the filter catches them there to drag the
  // page.
  Image1->installEventFilter(this);

  // Each line is also kept in Separateurs, from which AppliquerSkin colours it.
  const auto separateur = [this] {
    auto* f = new QFrame(this);
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Plain);
    f->setLineWidth(1);
    Separateurs.push_back(f);
    return f;
  };
  auto* outils = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(BoutonZoomAjuste), static_cast<QWidget*>(BoutonZoom100),
                     static_cast<QWidget*>(BoutonZoomLargeur), static_cast<QWidget*>(BoutonZoomMoins),
                     static_cast<QWidget*>(EditZoom), static_cast<QWidget*>(BoutonZoomPlus),
                     static_cast<QWidget*>(separateur()), static_cast<QWidget*>(BoutonPremierePage),
                     static_cast<QWidget*>(BoutonPagePrec), static_cast<QWidget*>(EditPage),
                     static_cast<QWidget*>(BoutonPageSuiv), static_cast<QWidget*>(BoutonDernierePage)})
    outils->addWidget(w);
  outils->addStretch();
  outils->addWidget(separateur());
  outils->setSpacing(4);
  auto* envoi = new QHBoxLayout;
  envoi->setSpacing(12);
  envoi->addWidget(BoutonOutilImpression);
  envoi->addWidget(BoutonImprimer);
  envoi->addWidget(BoutonFermer);
  outils->addLayout(envoi);
  auto* gauche = new QVBoxLayout;
  gauche->addWidget(ListeMiniatures, 1);
  gauche->addWidget(PanelZoom);
  gauche->addWidget(PanelPage);
  auto* corps = new QHBoxLayout;
  corps->addLayout(gauche);
  corps->addWidget(ZonePage, 1);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(6, 6, 6, 6);  // inside the window's own frame
  l->addLayout(outils);
  l->addLayout(corps, 1);

  // Wraps a zoom action: the three modes are released first, then the action checks its own again.
  // Clicking the active mode thus leaves it on, while plus and minus leave no mode, so a later
  // resize keeps their zoom. The thumbnails do not depend on the zoom and are not rebuilt.
  const auto zoom = [this](auto action) {
    return [this, action] {
      BoutonZoomAjuste->setChecked(false), BoutonZoom100->setChecked(false), BoutonZoomLargeur->setChecked(false);
      action();
      Dessiner(false);
    };
  };
  connect(BoutonZoomAjuste, &QToolButton::clicked, this, zoom([this] { BoutonZoomAjuste->setChecked(true), Ajuster(false); }));
  connect(BoutonZoomLargeur, &QToolButton::clicked, this, zoom([this] { BoutonZoomLargeur->setChecked(true), Ajuster(true); }));
  connect(BoutonZoom100, &QToolButton::clicked, this, zoom([this] { BoutonZoom100->setChecked(true), Modele.SetZoom(100); }));
  connect(BoutonZoomPlus, &QToolButton::clicked, this, zoom([this] { Modele.ZoomPlus(); }));
  connect(BoutonZoomMoins, &QToolButton::clicked, this, zoom([this] { Modele.ZoomMoins(); }));
  // Wraps a page change: the full drawing also moves the list's current row to the new page.
  const auto page = [this](auto action) {
    return [this, action] {
      action();
      Dessiner(true);
    };
  };
  connect(BoutonPremierePage, &QToolButton::clicked, this, page([this] { Modele.Premiere(); }));
  connect(BoutonPagePrec, &QToolButton::clicked, this, page([this] { Modele.Precedente(); }));
  connect(BoutonPageSuiv, &QToolButton::clicked, this, page([this] { Modele.Suivante(); }));
  connect(BoutonDernierePage, &QToolButton::clicked, this, page([this] { Modele.Derniere(); }));
  connect(EditZoom, &QLineEdit::returnPressed, this, [this] { ValiderZoom(); });
  connect(EditPage, &QLineEdit::returnPressed, this, [this] { ValiderPage(); });
  // Dessiner empties and refills the list itself; reconstruction_ keeps those row changes from
  // altering the page and drawing again. A row of -1 means no current row. Only the picture is
  // redrawn here, so the list is not cleared in the middle of its own signal.
  connect(ListeMiniatures, &QListWidget::currentRowChanged, this, [this](int ligne) {
    if (reconstruction_ || ligne < 0) return;
    Modele.PageCourante = ligne + 1;
    Dessiner(false);
  });
  connect(BoutonFermer, &QPushButton::clicked, this, [this] { Terminer(mrCancel); });
  connect(BoutonImprimer, &QPushButton::clicked, this, [this] { Envoyer(); });
  connect(BoutonOutilImpression, &QToolButton::clicked, this, [this] { OuvrirConfiguration(); });
}

// Without skin data the first predefined colour set serves, so callers get colours in every case.
TJeuxCouleurs TFicheApercuImp::JeuCouleurs() const {
  const TBVbsSkinData* d = GetBVSkinData();
  return d != nullptr ? d->SkinJeuxCouleurs() : JeuCouleursPredefini(0);
}

void TFicheApercuImp::AppliquerSkin(TBVbsSkinData* donnees) {
  TBVSkinFormArrondie::AppliquerSkin(donnees);
  const TJeuxCouleurs jeu = JeuCouleurs();
  for (QFrame* f : Separateurs) {
    QPalette p = f->palette();
    p.setColor(QPalette::WindowText, VersQColor(jeu.Foncee));
    f->setPalette(p);
  }
  QPalette p = ListeMiniatures->palette();
  p.setColor(QPalette::Base, VersQColor(jeu.Light));
  ListeMiniatures->setPalette(p);
  // Around a page smaller than the view, the same background as the picture's.
  QPalette v = ZonePage->viewport()->palette();
  v.setColor(QPalette::Window, VersQColor(jeu.Light));
  ZonePage->viewport()->setPalette(v);
  ZonePage->viewport()->setAutoFillBackground(true);
  // The background is painted into the picture, so a new skin needs a new picture. Before the
  // first drawing there is none to replace, as when Preparer applies the skin.
  if (rapport_ != nullptr && !Image1->pixmap().isNull()) Dessiner(false);
  ListeMiniatures->viewport()->update();
}

// A null report or one without pages is ignored and the former one stays. The pointer is not
// owned: the report must live as long as the window draws or sends it.
void TFicheApercuImp::SetRapport(TRapport* rapport) {
  if (rapport == nullptr || rapport->NombrePages() < 1) return;
  rapport_ = rapport;
  Modele.SetNombrePages(rapport->NombrePages());
}

// Call after SetRapport and once NumeroCible is set, since the title, the button texts and the
// first drawing depend on them. Target 2 takes the printing title but the mail text on its button;
// 3 and 4 take the publication title and text.
void TFicheApercuImp::Preparer() {
  const bool publication = Modele.NumeroCible == 3 || Modele.NumeroCible == 4;
  SetCaption(apercuTraduit(publication ? "FicheImpressionApercuLibPublicationTitreFiche"
                                           : "FicheImpressionApercuLibImpressionTitreFiche"));
  Placer();
  BoutonFermer->setText(apercuTraduit("FicheImpressionApercuLibFermer"));
  const std::pair<QToolButton*, const char*> bulles[] = {
      {BoutonZoomPlus, "FicheImpressionApercuLibBoutonZoomPlus"},
      {BoutonZoomMoins, "FicheImpressionApercuLibBoutonZoomMoins"},
      {BoutonZoomAjuste, "FicheImpressionApercuLibBoutonZoomAjuste"},
      {BoutonZoomLargeur, "FicheImpressionApercuLibBoutonZoomLargeur"},
      {BoutonZoom100, "FicheImpressionApercuLibBoutonZoom100"},
      {BoutonPremierePage, "FicheImpressionApercuLibBoutonPremierePage"},
      {BoutonPagePrec, "FicheImpressionApercuLibBoutonPagePrec"},
      {BoutonPageSuiv, "FicheImpressionApercuLibBoutonPageSuiv"},
      {BoutonDernierePage, "FicheImpressionApercuLibBoutonDernierePage"},
      {BoutonOutilImpression, "FicheImpressionApercuLibConfigurer"}};
  for (const auto& [b, cle] : bulles) b->setToolTip(apercuTraduit(cle));
  // Only target 1 can be configured from here; for the others the button stays hidden.
  BoutonOutilImpression->setVisible(Modele.NumeroCible == 1);
  BoutonImprimer->setText(apercuTraduit(Modele.NumeroCible == 1   ? "FicheImpressionApercuLibImprimer"
                                        : Modele.NumeroCible == 2 ? "FicheImpressionApercuLibImprimerMailer"
                                                                  : "FicheImpressionApercuLibPublier"));
  if (Modele.NumeroCible == 1) BoutonImprimer->setToolTip(apercuTraduit("FicheImpressionApercuLibBoutonImprimer"));
  // The button palette holds the visible buttons whole.
  for (QPushButton* b : {BoutonImprimer, BoutonFermer}) b->setMinimumWidth(b->sizeHint().width());
  // Settles the pending layout now, because Ajuster below measures the page view, whose size
  // depends on the button texts and the window size just set.
  layout()->activate();
  AppliquerSkin(GetBVSkinData());
  BoutonFermer->setFocus();
  // setChecked does not emit clicked, so the zoom handler does not run; the fit and the drawing
  // are called directly, in that order, as the drawing uses the zoom found.
  BoutonZoomAjuste->setChecked(true);
  Ajuster(false);
  Dessiner(true);
}

void TFicheApercuImp::Placer() {
  // Kept in a member because hideEvent must save under the same name as the one restored here,
  // even if the report's orientation has changed meanwhile.
  paysage_ = rapport_ != nullptr && rapport_->Options().Orientation == 1;
  // A size taken from the main window and the orientation comes first; the saved place is looked
  // up after it.
  if (QWidget* principale = FenetrePrincipaleKit(); principale != nullptr && principale != this) {
    const auto [l, h] = TModeleApercu::TailleFenetre(paysage_, principale->width(), principale->height());
    resize(l, h);
  }
  TPlacementEcran placement(*this, NomFenetre);
  const TBureauKit bureau;
  (void)RestaurerPlacement(placement, RP_CentreFenetrePrincipale, apercuCles, TModeleApercu::NomPlacement(paysage_));
  // Tells hideEvent that there is a place to save.
  place_ = true;
}

// The result is set before hiding, so it is already there for whoever waits for the window to
// close.
void TFicheApercuImp::Terminer(int resultat) {
  ModalResult = resultat;
  hide();
}

void TFicheApercuImp::hideEvent(QHideEvent* e) {
  // exchange clears the flag as it reads it: one Placer leads to at most one save, and a window
  // hidden without having been placed writes nothing.
  if (std::exchange(place_, false))
    EnregistrerPlacement(TPlacementEcran(*this, NomFenetre), apercuCles, TModeleApercu::NomPlacement(paysage_));
  TBVSkinFormArrondie::hideEvent(e);
}

void TFicheApercuImp::Ajuster(bool largeurSeule) {
  // Without a report page stays null, and the test below leaves before rapport_ is used. With no
  // page or no converter the zoom does not change.
  const TPageEnregistree* page = rapport_ != nullptr ? rapport_->GetPage(Modele.PageCourante) : nullptr;
  if (page == nullptr || !rapport_->Contexte.Convertisseur) return;
  const auto& c = *rapport_->Contexte.Convertisseur;
  const TMarges& bord = rapport_->GetCible()->Options->MargesPeripherique;
  // The target's border is counted on both sides, with one pixel to spare: a view 800 wide with a
  // border of 12 leaves 800 - 24 - 1 = 775 pixels for the page.
  const std::int32_t bx = c.PixelsVersEcranX(bord.MargeEnPixels(0, c)), by = c.PixelsVersEcranY(bord.MargeEnPixels(1, c));
  const QSize place = ZonePage->viewport()->size();
  Modele.SetZoom(TModeleApercu::ZoomAjuste(c.PixelsEcranXEnMillimetres(place.width() - 2 * bx - 1),
                                           c.PixelsEcranYEnMillimetres(place.height() - 2 * by - 1),
                                           c.PixelsXEnDixiemesMm(page->Largeur) * 10,
                                           c.PixelsYEnDixiemesMm(page->Hauteur) * 10, largeurSeule));
}

// miniatures asks for the thumbnails to be rebuilt as well. Without a page or a converter the
// picture stays as it was, but the fields and buttons are still refreshed from the model.
void TFicheApercuImp::Dessiner(bool miniatures) {
  const TPageEnregistree* page = rapport_ != nullptr ? rapport_->GetPage(Modele.PageCourante) : nullptr;
  if (page != nullptr && rapport_->Contexte.Convertisseur) {
    const auto& c = *rapport_->Contexte.Convertisseur;
    const TMarges& bord = rapport_->GetCible()->Options->MargesPeripherique;
    const std::int32_t bx = c.PixelsVersEcranX(bord.MargeEnPixels(0, c)),
                       by = c.PixelsVersEcranY(bord.MargeEnPixels(1, c));
    // Hundredths of a millimetre at the zoom, in screen pixels.
    const double l = c.PixelsXEnDixiemesMm(page->Largeur) * 10, h = c.PixelsYEnDixiemesMm(page->Hauteur) * 10;
    QRect feuille;
    QImage image;
    // A picture the system cannot make (too large for its resources) is tried again at a
    // smaller zoom, down to the least.
    do {
      // l is in hundredths of a millimetre and Zoom in percent, so dividing by 10000 gives
      // millimetres: a page 210 mm wide has l = 21000, and at zoom 50 it gives 21000 / 10000 * 50
      // = 105 mm. Computed inside the loop because each failure lowers the zoom.
      const std::int32_t lp = c.MillimetresEnPixelsEcranX(l / 10000 * Modele.Zoom),
                         hp = c.MillimetresEnPixelsEcranY(h / 10000 * Modele.Zoom);
      // The page keeps its proportions: its whole size at the zoom from (10, 10).
      RectanglePage = QRect(apercuEcart + bx, apercuEcart + by, lp, hp);
      // RectanglePage is the area the page is replayed in, and the sheet adds the target's border
      // around it. With borders of 12 and a page of 400 by 566, the page starts at (22, 22) and
      // the sheet at (10, 10), measuring 424 by 590.
      feuille = RectanglePage.adjusted(-bx, -by, bx, by);
      // right() and bottom() are the last pixels inside the rectangle, hence the + 1: the sheet
      // above ends at 433 and 599, so the picture measures 444 by 610.
      const QSize taille(feuille.right() + 1 + apercuEcart, feuille.bottom() + 1 + apercuEcart);
      // FabriquerImage, when set, makes the picture in place of QImage. Either signals failure by
      // a null image, which drives the loop.
      image = FabriquerImage ? FabriquerImage(taille) : QImage(taille, QImage::Format_RGB32);
    } while (image.isNull() && Modele.ReduireApresEchec());
    // Not even at the least: an empty picture, no page.
    if (image.isNull()) image = QImage(1, 1, QImage::Format_RGB32), RectanglePage = feuille = QRect();
    image.fill(VersQColor(JeuCouleurs().Light));  // the skin's background
    QPainter p(&image);
    p.fillRect(feuille, Qt::white);
    if (!RectanglePage.isEmpty()) {
      p.save();
      // Moves first and scales after, so the offset stays in screen pixels. The recorded page is
      // in its own units: 4800 units over 400 pixels are drawn at one twelfth. Each axis has its
      // own factor because width and height were converted separately.
      p.translate(RectanglePage.topLeft());
      p.scale(static_cast<double>(RectanglePage.width()) / page->Largeur,
              static_cast<double>(RectanglePage.height()) / page->Hauteur);
      RejouerPage(p, *page, 1.0);
      p.restore();
    }
    if (rapport_->Options().TraceDebug) {
      p.setPen(QColor(192, 192, 192));
      // drawRect reaches one pixel beyond the width and height, so the frame is shortened to stay
      // inside the picture.
      p.drawRect(image.rect().adjusted(0, 0, -1, -1));
      p.setPen(Qt::black);
      p.drawRect(RectanglePage);
    }
    // The painter must release the image before it is turned into a pixmap.
    p.end();
    Image1->setPixmap(QPixmap::fromImage(image));
    // Done before the thumbnails are built, since their row height is taken from this size.
    Image1->resize(image.size());
  }
  if (miniatures && rapport_ != nullptr) {
    // Held through the clearing, the filling and the choice of the row, so that the list's signal
    // does not come back into Dessiner.
    reconstruction_ = true;
    ListeMiniatures->clear();
    const int largeur = std::max(ListeMiniatures->viewport()->width(), 1);
    for (std::int32_t n = 1; n <= rapport_->NombrePages(); ++n) {
      const TPageEnregistree& p = *rapport_->GetPage(n);
      auto* ligne = new QListWidgetItem(QString::number(n));
      // Each page is drawn at the column's width, then shrunk into its sheet by the delegate. Both
      // the column and the page width are held to at least 1, against a zero scale or a division
      // by zero.
      ligne->setData(Qt::UserRole, PageEnImage(p, static_cast<double>(largeur) / std::max(p.Largeur, 1)));
      ListeMiniatures->addItem(ligne);
    }
    ListeMiniatures->setCurrentRow(Modele.PageCourante - 1);
    reconstruction_ = false;
  }
  BoutonPremierePage->setEnabled(Modele.PeutPrecedente());
  BoutonPagePrec->setEnabled(Modele.PeutPrecedente());
  BoutonPageSuiv->setEnabled(Modele.PeutSuivante());
  BoutonDernierePage->setEnabled(Modele.PeutSuivante());
  BoutonZoomPlus->setEnabled(Modele.PeutZoomPlus());
  BoutonZoomMoins->setEnabled(Modele.PeutZoomMoins());
  // The word is written before the page number in the field, and ValiderPage passes the same one
  // to SaisirPage so that the displayed text can be entered again.
  const QString mot = apercuTraduit("FicheImpressionApercuLibPage");
  EditZoom->setText(QString::fromStdString(Modele.TexteZoom()));
  EditPage->setText(QString::fromStdString(Modele.TextePage(mot.toStdString())));
  PanelZoom->setText(" " + QString::fromStdString(Modele.TexteZoom()));
  PanelPage->setText(" " + mot + " " + QString::number(Modele.PageCourante) + " " +
                     apercuTraduit("FicheImpressionApercuLibSur") + " " + QString::number(Modele.NombrePages));
  ListeMiniatures->viewport()->update();  // the current page's number on its own colour
  // The four-way arrow while the page can be scrolled.
  const QSize place = ZonePage->viewport()->size();
  // Uses the size just given to Image1; when the page fits the view in both directions, dragging
  // would move nothing and the plain arrow stays.
  const bool defile = Image1->width() > place.width() || Image1->height() > place.height();
  Image1->setCursor(defile ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

bool TFicheApercuImp::eventFilter(QObject* objet, QEvent* e) {
  if (objet != Image1) return TBVSkinFormArrondie::eventFilter(objet, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        glisse_ = true;
        // Screen coordinates, because the label itself moves under the mouse while the bars
        // scroll, which would distort positions taken relative to it.
        dernierPoint_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
      }
      break;
    case QEvent::MouseMove:
      if (glisse_) {
        const QPoint point = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        // The bars go against the mouse so that the page follows it: 15 pixels to the right lower
        // the horizontal bar by 15.
        const QPoint d = point - dernierPoint_;
        dernierPoint_ = point;
        // The bars keep their values within their ranges.
        ZonePage->horizontalScrollBar()->setValue(ZonePage->horizontalScrollBar()->value() - d.x());
        ZonePage->verticalScrollBar()->setValue(ZonePage->verticalScrollBar()->value() - d.y());
      }
      break;
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) glisse_ = false;
      break;
    default:
      break;
  }
  // Passed on in every case, so the drag is observed without taking the event from the label.
  return TBVSkinFormArrondie::eventFilter(objet, e);
}

// Shows the refused text followed by the reason, through the report's own message function;
// without a report or that function nothing is shown.
void TFicheApercuImp::Invalide(const std::string& texte) {
  if (rapport_ != nullptr && rapport_->Contexte.AfficherMessage)
    rapport_->Contexte.AfficherMessage(texte + " : " + apercuTraduit("FicImpressionApercuLibNombreEntierAttendu").toStdString(),
                                       "Saisie invalide");
}

void TFicheApercuImp::ValiderZoom() {
  const std::string texte = EditZoom->text().toStdString();
  // A refused zoom leaves the typed text in the field with the focus on it, ready to correct.
  // Nothing is redrawn, as that would overwrite it.
  if (!Modele.SaisirZoom(texte)) {
    Invalide(texte);
    EditZoom->setFocus();
    return;
  }
  Dessiner(false);
}

void TFicheApercuImp::ValiderPage() {
  const std::string texte = EditPage->text().toStdString();
  // Unlike the zoom, a refused page is followed by a drawing, which puts the current page's text
  // back in the field.
  if (!Modele.SaisirPage(texte, apercuTraduit("FicheImpressionApercuLibPage").toStdString())) Invalide(texte);
  Dessiner(true);
}

void TFicheApercuImp::Envoyer() {
  if (rapport_ == nullptr) return;
  // The parameters are written before the optional joint dialog; when that one answers false, the
  // preview stays open and nothing is run.
  rapport_->GetCible()->EcrireParametres();
  if (DialogueJoint && !DialogueJoint()) return;
  rapport_->AfficherProgression();
  // Hides the progress on every way out below, including an exception thrown again.
  struct Garde {
    TRapport& r;
    ~Garde() { r.MasquerProgression(); }
  } garde{*rapport_};
  bool envoye = false;
  try {
    // Two ways to run: either the target is ended first so that the run starts over, or the page
    // range chosen in the configuration dialog is handed to the report.
    if (Modele.RelancerMiseEnPage()) rapport_->TerminerCible();
    else rapport_->SetPagesAImprimer(Modele.PremierePage, Modele.DernierePage);
    envoye = rapport_->Executer();
  } catch (...) {
    // The preview closes before the report handles the error. What the report does not handle goes
    // on to the caller.
    Terminer(mrCancel);
    if (!rapport_->TraiterException()) throw;
    return;
  }
  // A run that returns false without an exception leaves the preview open for another try.
  if (envoye) Terminer(mrOk);
}

// With DialogueSysteme the target's own printer is set up in a print dialog; otherwise the small
// dialog sets the page range and copies kept for Envoyer.
void TFicheApercuImp::OuvrirConfiguration() {
  if (rapport_ == nullptr) return;
  if (Modele.DialogueSysteme) {
    TCibleRapport& cible = *rapport_->GetCible();
    cible.EcrireParametres();
    bool confirme = false;
    // DialogueImpression, when set, replaces the system's dialog. Without it, a target that is not
    // a printer, or has no QPrinter behind it, counts as cancelled and changes nothing.
    if (DialogueImpression) {
      confirme = DialogueImpression(cible);
    } else if (auto* imprimante = dynamic_cast<TCibleRapportImprimante*>(&cible)) {
      if (auto* qprinter = dynamic_cast<QPrinter*>(imprimante->Imprimante.Handle())) {
        QPrintDialog dialogue(qprinter, this);
        confirme = dialogue.exec() == QDialog::Accepted;
      }
    }
    if (!confirme) return;
    // The chosen printer's settings back, a converter on it, its border read again.
    rapport_->Contexte.Convertisseur.reset();
    (void)cible.LireParametres();
    // Made after the settings are read and before the border is read again. Ajuster and Dessiner
    // measure with it and leave zoom and picture alone while it is missing.
    rapport_->Contexte.Convertisseur = cible.CreerConvertisseurUnites();
    if (auto* imprimante = dynamic_cast<TCibleRapportImprimante*>(&cible)) imprimante->LireMargesPeripherique();
    return;
  }
  // Null when the target's options are not a printer's: the dialog then starts at one copy and a
  // changed number is not stored.
  auto* options = dynamic_cast<TOptionsCibleImprimante*>(rapport_->GetCible()->Options.get());
  const std::int32_t copies = options != nullptr ? options->Copies : 1;
  TFicheApercuImpConfiguration dialogue(TDocumentImprime(Modele.NombrePages, Modele.PageCourante, copies), this);
  dialogue.Executer();
  // The range is taken back however the dialog was closed. The copies are stored, and the
  // parameters written, only when the number changed.
  Modele.PremierePage = dialogue.Document.PremierePage;
  Modele.DernierePage = dialogue.Document.DernierePage;
  if (options != nullptr && dialogue.Document.Copies != copies) {
    options->Copies = dialogue.Document.Copies;
    rapport_->GetCible()->EcrireParametres();
  }
}

// Receives the keys that the focused control did not use: in a text field, left and right still
// move the cursor. All arrows turn pages, none scrolls.
void TFicheApercuImp::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up:
      Modele.Precedente();
      Dessiner(true);
      return;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down:
      Modele.Suivante();
      Dessiner(true);
      return;
    default:
      TBVSkinFormArrondie::keyPressEvent(e);
  }
}

void TFicheApercuImp::wheelEvent(QWheelEvent* e) {
  const bool haut = e->angleDelta().y() > 0;
  // The list's geometry and the event's position are both in this window's coordinates. Over the
  // thumbnails, turning up goes to the previous page; elsewhere it zooms out and turning down
  // zooms in.
  if (ListeMiniatures->geometry().contains(e->position().toPoint())) {
    haut ? Modele.Precedente() : Modele.Suivante();
    Dessiner(true);
  } else {
    haut ? Modele.ZoomMoins() : Modele.ZoomPlus();
    Dessiner(false);
  }
  e->accept();
}

void TFicheApercuImp::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  // Resizes also arrive before SetRapport, while there is nothing to draw.
  if (rapport_ == nullptr) return;
  // The checked mode recomputes its zoom for the new size; with none checked the zoom stays. The
  // 1:1 mode sets 100 again because a picture that could not be made may have lowered it.
  if (BoutonZoomAjuste->isChecked()) Ajuster(false);
  else if (BoutonZoomLargeur->isChecked()) Ajuster(true);
  else if (BoutonZoom100->isChecked()) Modele.SetZoom(100);
  Dessiner(false);
}

}  // namespace brevanor
