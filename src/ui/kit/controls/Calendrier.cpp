#include "ui/kit/controls/Calendrier.h"

#include <QDate>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QWindow>
#include <cmath>

#include "platform/Dates.h"
#include "ui/kit/FormeFenetre.h"

namespace brevanor {

namespace {

constexpr int calendrierHauteurEntete = 29;
constexpr TColor calendrierGrisInterdit = 0xB3B3B3;  // Moyen1 of the kit's grey set
constexpr TColor calendrierFonceeDefaut = 0x737373;  // Foncee of the kit's grey set

double calendrierAujourdhui() {
  const QDate d = QDate::currentDate();
  return platform::EncoderDate(d.year(), d.month(), d.day());
}

int calendrierNumeroJour(double d) { return static_cast<int>(std::trunc(d)); }

// Fills, from the seed, the pixels of the box that are not of the border's colour.
void calendrierRemplir(QImage& image, QPoint graine, QRgb bord, QRgb couleur, const TRect& boite) {
  const TRect b{std::max(boite.Left, 0), std::max(boite.Top, 0), std::min(boite.Right, image.width()),
                std::min(boite.Bottom, image.height())};
  std::vector<QPoint> pile{graine};
  while (!pile.empty()) {
    const QPoint q = pile.back();
    pile.pop_back();
    if (!b.Contient(q.x(), q.y())) continue;
    const QRgb c = image.pixel(q) | 0xFF000000;
    if (c == (bord | 0xFF000000) || c == (couleur | 0xFF000000)) continue;
    image.setPixel(q, couleur);
    pile.insert(pile.end(), {{q.x() + 1, q.y()}, {q.x() - 1, q.y()}, {q.x(), q.y() + 1}, {q.x(), q.y() - 1}});
  }
}

}  // namespace

double (*TBVbsSkinMonthCalendar::Aujourdhui)() = calendrierAujourdhui;

std::vector<TRect> RectanglesTache(int x, int y, bool anneau) {
  std::vector<TRect> r{{x + 18, y + 1, x + 24, y + 3}, {x + 23, y + 2, x + 27, y + 4}, {x + 27, y + 3, x + 29, y + 4},
                       {x + 27, y + 4, x + 30, y + 5}, {x + 28, y + 5, x + 30, y + 10}, {x + 26, y + 10, x + 29, y + 11},
                       {x + 22, y + 11, x + 27, y + 13}, {x + 6, y + 12, x + 23, y + 14}, {x + 4, y + 11, x + 7, y + 13},
                       {x + 2, y + 10, x + 4, y + 12}, {x + 1, y + 9, x + 3, y + 10}, {x, y + 8, x + 2, y + 9},
                       {x + 1, y + 7, x + 3, y + 8}, {x + 2, y + 5, x + 4, y + 7}, {x + 4, y + 4, x + 6, y + 6}};
  if (anneau) r.insert(r.end(), {{x + 6, y + 3, x + 8, y + 5}, {x, y, x + 19, y + 2}});
  else r.insert(r.end(), {{x + 6, y + 3, x + 9, y + 5}, {x + 9, y + 2, x + 11, y + 3}, {x + 11, y + 1, x + 18, y + 2}});
  return r;
}

TBVbsSkinMonthCalendar::TBVbsSkinMonthCalendar(QWidget* parent, Qt::WindowFlags drapeaux)
    : TControleSkinnable(parent),
      Bandeau(new TBVPanelArrondi(this)),
      Combo(new TBVbsSkinComboBox(Bandeau)),
      Spin(new TBVbsSkinSpinEdit(Bandeau)) {
  if (drapeaux) setWindowFlags(drapeaux);
  setFont(PoliceKit("Arial", 8));
  Bandeau->Arrondi->RayonCourbure = 8;
  Bandeau->Arrondi->CoinsArrondis = Coin(akBasGauche) | Coin(akBasDroit);
  Bandeau->Arrondi->ParentRayonCourbure = false;
  Bandeau->Arrondi->ParentCoinsArrondis = false;
  Bandeau->SetColor(Foncee);
  Combo->resize(100, 17);
  Combo->setMaxVisibleItems(12);
  Spin->resize(60, 17);
  Spin->setRange(0, 9999);
  Spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  QObject::connect(Combo, &QComboBox::currentIndexChanged, Combo, [this](int i) {
    if (!Rafraichissement) ProtegerGestionnaire([&] { ChangerMois(i); });
  });
  QObject::connect(Spin, &QSpinBox::valueChanged, Spin, [this](int v) {
    if (!Rafraichissement) ProtegerGestionnaire([&] { ChangerAnnee(v); });
  });
  resize(200, 150);
  Disposer();
  DateCourante = Aujourdhui();
  RafraichirEntete();
}

TRect TBVbsSkinMonthCalendar::ZoneClient() const { return {1, 1, width() - 1, height() - 1}; }

int TBVbsSkinMonthCalendar::YLigne() const {
  const int yNoms = Bandeau->height() + ZoneClient().Top + 8;
  return yNoms + QFontMetrics(font()).height() + 1;
}

int TBVbsSkinMonthCalendar::LargeurCase() const { return (ZoneClient().Largeur() - 2) / 7; }

int TBVbsSkinMonthCalendar::HauteurCase() const { return (ZoneClient().Bottom - YLigne() - 4) / 6; }

int TBVbsSkinMonthCalendar::Decalage() const {
  const platform::TDateJMA j = platform::DecoderDate(DateCourante);
  return DecalagePremiereCase(platform::JourDeLaSemaine(platform::EncoderDate(j.Annee, j.Mois, 1)), FirstDayOfWeek);
}

TRect TBVbsSkinMonthCalendar::CaseDuJour(int jour) const {
  const platform::TDateJMA j = platform::DecoderDate(DateCourante);
  if (jour < 1 || jour > platform::JoursDuMois(j.Annee, j.Mois)) return {};
  const int n = jour - Decalage(), k = n % 7, r = n / 7;
  const int cw = LargeurCase(), rh = HauteurCase();
  const int x = ZoneClient().Left + 1 + k * cw, y = YLigne() + 3 + r * rh;
  return {x, y, x + cw, y + rh};
}

int TBVbsSkinMonthCalendar::JourEn(int x, int y) const {
  const TRect c = ZoneClient();
  const int cw = LargeurCase(), rh = HauteurCase(), haut = YLigne() + 3;
  if (!c.Contient(x, y) || cw <= 0 || rh <= 0 || x < c.Left + 1 || y < haut) return 0;
  const int k = (x - c.Left - 1) / cw, r = (y - haut) / rh;
  if (k > 6 || r > 5) return 0;
  const int jour = Decalage() + k + 7 * r;
  const platform::TDateJMA j = platform::DecoderDate(DateCourante);
  return jour >= 1 && jour <= platform::JoursDuMois(j.Annee, j.Mois) ? jour : 0;
}

void TBVbsSkinMonthCalendar::SetDate(double d) {
  DateCourante = Interdites.Bornee(d);
  RafraichirEntete();
}

void TBVbsSkinMonthCalendar::SetDateMin(double d) {
  Interdites.Min = d;
  if (d != 0 && calendrierNumeroJour(DateCourante) < calendrierNumeroJour(d)) DateCourante = d;
  const QSignalBlocker bloque(Spin);
  Spin->setMinimum(d != 0 ? platform::DecoderDate(d).Annee : 0);
  RafraichirEntete();
}

void TBVbsSkinMonthCalendar::SetDateMax(double d) {
  Interdites.Max = d;
  if (d != 0 && calendrierNumeroJour(DateCourante) > calendrierNumeroJour(d)) DateCourante = d;
  const QSignalBlocker bloque(Spin);
  Spin->setMaximum(d != 0 ? platform::DecoderDate(d).Annee : 9999);
  RafraichirEntete();
}

void TBVbsSkinMonthCalendar::SetJoursInterdits(TJoursSemaine jours) {
  Interdites.Jours = jours;
  update();
}

void TBVbsSkinMonthCalendar::SetJoursListe(std::vector<int> jours) {
  Interdites.Liste = std::move(jours);
  update();
}

void TBVbsSkinMonthCalendar::Loaded() {
  if (TodayDefault) SetDate(Aujourdhui());
}

void TBVbsSkinMonthCalendar::SetBVSkinData(TBVbsSkinData* d) {
  TControleSkinnable::SetBVSkinData(d);
  Applique = d;
  Combo->SetBVSkinData(d);
  Spin->SetBVSkinData(d);
  const bool jeu = d && !d->SkinJeuxCouleurs().EstVide();
  CouleurFond = jeu ? d->SkinJeuxCouleurs().Light : clWindow;
  Foncee = jeu ? d->SkinJeuxCouleurs().Foncee : calendrierFonceeDefaut;
  Bandeau->SetColor(Foncee);
  Disposer();
  update();
}

bool TBVbsSkinMonthCalendar::ConstruireListeMois() {
  const auto mois = brevanor::MoisPermis(platform::DecoderDate(DateCourante).Annee, Interdites.Min, Interdites.Max);
  if (mois == Mois && Combo->count() > 0) return false;
  Mois = mois;
  const bool avant = Rafraichissement;
  Rafraichissement = true;
  Combo->Vider();
  const auto p = platform::ParametresRegionaux();
  for (int m : Mois)
    if (m != 0) Combo->addItem(QString::fromStdString(p->MoisLongs[static_cast<std::size_t>(m - 1)]));
  Rafraichissement = avant;
  return true;
}

void TBVbsSkinMonthCalendar::RafraichirEntete() {
  const bool avant = Rafraichissement;
  Rafraichissement = true;
  const platform::TDateJMA j = platform::DecoderDate(DateCourante);
  Spin->setValue(j.Annee);
  const bool change = ConstruireListeMois();
  int index = 0, dernier = 0;
  for (int i = 0; i < 12 && Mois[static_cast<std::size_t>(i)] != 0; ++i) {
    dernier = i;
    if (Mois[static_cast<std::size_t>(i)] <= j.Mois) index = i;
  }
  if (j.Mois > Mois[static_cast<std::size_t>(dernier)]) index = dernier;
  Combo->setCurrentIndex(index);
  Rafraichissement = avant;
  if (change) ChangerMois(index);
  update();
}

void TBVbsSkinMonthCalendar::Deplacer(double d) {
  SetDate(d);
  if (OnClick) OnClick(this);
}

void TBVbsSkinMonthCalendar::ChangerMois(int index) {
  if (index < 0 || index > 11 || Mois[static_cast<std::size_t>(index)] == 0) return;
  const int m = Mois[static_cast<std::size_t>(index)];
  const platform::TDateJMA j = platform::DecoderDate(DateCourante);
  if (m != j.Mois) Deplacer(DateDansMois(DateCourante, j.Annee, m));
}

void TBVbsSkinMonthCalendar::ChangerAnnee(int annee) {
  if (annee < 1761 || annee > 9999) return;
  const platform::TDateJMA j = platform::DecoderDate(DateCourante);
  if (annee == j.Annee) return;
  Deplacer(DateDansMois(DateCourante, annee, j.Mois));
}

void TBVbsSkinMonthCalendar::Disposer() {
  Bandeau->setGeometry(1, 1, width() - 1, calendrierHauteurEntete);
  const int h = Bandeau->height();
  Combo->move(8, h / 2 - Combo->height() / 2);
  Spin->move(Bandeau->width() - 68, h / 2 - Spin->height() / 2);
}

void TBVbsSkinMonthCalendar::resizeEvent(QResizeEvent*) { Disposer(); }

void TBVbsSkinMonthCalendar::showEvent(QShowEvent*) {
  if (Combo->count() == 0) RafraichirEntete();
}

QImage TBVbsSkinMonthCalendar::Dessin() const {
  QImage image(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
  if (width() <= 0 || height() <= 0) return image;
  {
    QPainter p(&image);
    // The panel: framed in the dark colour, then the client area in the calendar's colour.
    p.fillRect(image.rect(), VersQColor(CouleurFond));
    p.setPen(VersQColor(Foncee));
    p.drawRect(0, 0, width() - 1, height() - 1);
    p.fillRect(VersQRect(ZoneClient()), VersQColor(CouleurFond));
    p.setFont(font());
    p.setPen(Qt::black);
    const TRect c = ZoneClient();
    const int cw = LargeurCase();
    const int yNoms = Bandeau->height() + c.Top + 8;
    const auto reg = platform::ParametresRegionaux();
    for (int k = 0; k < 7; ++k) {
      const QString nom = QString::fromStdString(reg->JoursCourts[static_cast<std::size_t>((FirstDayOfWeek + k) % 7)]);
      p.drawText(QRect(c.Left + 1 + k * cw, yNoms, cw, QFontMetrics(font()).height()), Qt::AlignHCenter | Qt::AlignTop, nom);
    }
    p.fillRect(QRect(c.Left + 1, YLigne(), c.Right - 1 - (c.Left + 1), 1), VersQColor(Foncee));
  }
  QPainter p(&image);
  DessinerJours(p, image);
  return image;
}

void TBVbsSkinMonthCalendar::DessinerJours(QPainter& p, QImage& image) const {
  const platform::TDateJMA j = platform::DecoderDate(DateCourante);
  const int longueur = platform::JoursDuMois(j.Annee, j.Mois);
  const int aujourdhui = calendrierNumeroJour(Aujourdhui());
  const int cw = LargeurCase(), rh = HauteurCase();
  const auto tache = [&](const TRect& cas, bool anneau) {
    const int x = cas.Left, y = cas.Top + 1;
    const QColor c = VersQColor(anneau ? Foncee : clHighlight);
    for (const TRect& r : RectanglesTache(x, y, anneau)) p.fillRect(VersQRect(r), c);
    if (anneau) return;
    p.end();
    calendrierRemplir(image, {x + 5, y + 8}, image.pixel(x + 18, y + 1), c.rgb(), {x, y, x + cw, y + rh});
    p.begin(&image);
  };
  for (int jour = 1; jour <= longueur; ++jour) {
    const TRect cas = CaseDuJour(jour);
    const double date = platform::EncoderDate(j.Annee, j.Mois, jour);
    const bool interdit = Interdites.Interdite(date);
    QFont f = font();
    f.setItalic(interdit);
    if (!interdit && jour == j.Jour) tache(cas, false);
    p.setFont(f);
    p.setPen(VersQColor(interdit ? calendrierGrisInterdit : jour == j.Jour ? TColor{0xFFFFFF} : Foncee));
    p.drawText(VersQRect(cas), Qt::AlignCenter, QString::number(jour));
    if (calendrierNumeroJour(date) == aujourdhui) tache(cas, true);
  }
}

void TBVbsSkinMonthCalendar::paintEvent(QPaintEvent*) {
  if (GetBVSkinData() != Applique) SetBVSkinData(GetBVSkinData());  // a skin found among the parents
  if (width() <= 0 || height() <= 0) return;
  QPainter p(this);
  p.drawImage(0, 0, Dessin());
}

void TBVbsSkinMonthCalendar::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int jour = JourEn(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
  if (jour == 0) return;
  const platform::TDateJMA j = platform::DecoderDate(DateCourante);
  const double date = platform::EncoderDate(j.Annee, j.Mois, jour);
  if (Interdites.Interdite(date)) return;
  SetDate(date);
  if (OnDayClick) ProtegerGestionnaire([this] { OnDayClick(this); });
}

// --- The drop-down calendar ---------------------------------------------------------------

TBVbsSkinPopupMonthCalendar::TBVbsSkinPopupMonthCalendar(QWidget* parent)
    : TBVbsSkinMonthCalendar(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                                         Qt::NoDropShadowWindowHint),
      TArrondiDe(this) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowFlag(Qt::NoDropShadowWindowHint, false);
  Arrondi->FormerFenetre();
  SkinDataName = "Calendar";
  Arrondi->RayonCourbure = 8;
  Arrondi->CoinsArrondis = CoinsArrondisDefaut;
  Arrondi->ParentRayonCourbure = false;
  Arrondi->ParentCoinsArrondis = false;
  Arrondi->Bordure = true;
  Arrondi->LargeurBordure = 1;
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                   [this](QWindow* f) { FenetreActivee(f, QCursor::pos()); });
  Region = CreerRegionArrondie({0, 0, width(), height()}, Arrondi->RayonCourbure, Arrondi->CoinsArrondis);
}

void TBVbsSkinPopupMonthCalendar::SetBVSkinData(TBVbsSkinData* d) {
  TBVbsSkinMonthCalendar::SetBVSkinData(d);
  Arrondi->CouleurBordure.SetCouleur(true, CouleurFoncee());
  Arrondi->CouleurBordure.SetCouleur(false, CouleurFoncee());
}

void TBVbsSkinPopupMonthCalendar::FenetreActivee(QWindow* fenetre, QPoint souris) {
  if (!isVisible() || (fenetre && fenetre == windowHandle())) return;
  if (!geometry().contains(souris)) hide();
}

void TBVbsSkinPopupMonthCalendar::paintEvent(QPaintEvent* e) {
  TBVbsSkinMonthCalendar::paintEvent(e);
  QPainter p(this);
  Arrondi->DessinerContour(true, p, {0, 0, width(), height()}, Region);
}

void TBVbsSkinPopupMonthCalendar::resizeEvent(QResizeEvent* e) {
  TBVbsSkinMonthCalendar::resizeEvent(e);
  Region = CreerRegionArrondie({0, 0, width(), height()}, Arrondi->RayonCourbure, Arrondi->CoinsArrondis);
  Arrondi->Fenetre()->Appliquer(Region, CheminArrondi({0, 0, width(), height()}, Arrondi->RayonCourbure,
                                                      Arrondi->CoinsArrondis));
  Arrondi->RegionARefaire = true;
}

}  // namespace brevanor
