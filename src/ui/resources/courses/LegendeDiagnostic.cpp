/*
 * Shows a strip of small pictures explaining a diagnostic, with an optional box of period colours.
 * Switching a part on or off creates or destroys its pictures, then recomputes the strip's width
 * and lays everything out from the same Parties() description. The cause setters mask the causes
 * for each picture and pass them down; the picture then asks the strip for its Sources and derives
 * its image and tooltip from them. Parts must therefore be switched on before their causes are
 * set, since a missing picture receives nothing.
 */
#include "ui/resources/courses/LegendeDiagnostic.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "kernel/Traduire.h"
#include "model/reference/Matieres.h"
#include "model/reference/year/Periodes.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/lists/Cellules.h"

namespace brevanor {

namespace {

QString legendeTexte(std::string_view cle) {
  // An empty key gives an empty text without going through the translation, which clears a
  // tooltip.
  return cle.empty() ? QString() : QString::fromStdString(TraduireOuCle(cle));
}

// The periods box: painted by its strip.
class TBoitePeriodesLegende : public QWidget {
 public:
  // The strip is both the Qt parent and the painter of this box, so the pointer stays valid as
  // long as the box exists.
  explicit TBoitePeriodesLegende(TAffichageDiagnostic* bande) : QWidget(bande), Bande(bande) {}

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  TAffichageDiagnostic* Bande;
};

void TBoitePeriodesLegende::paintEvent(QPaintEvent*) { Bande->PeindrePeriodes(*this); }

}  // namespace

QImage EncadrerImage(const QImage& image) {
  // Works on a converted copy, so the caller's image keeps its look, and in a format that QPainter
  // can draw on, which indexed images are not.
  QImage resultat = image.convertToFormat(QImage::Format_ARGB32);
  if (resultat.isNull()) return resultat;
  const int w = resultat.width(), h = resultat.height(), q = w / 4;
  QPainter p(&resultat);
  p.setPen(QPen(Qt::black, 1));
  auto trait = [&](std::initializer_list<QPoint> points) {
    const QPoint* precedent = nullptr;
    for (const QPoint& point : points) {
      if (precedent) Ligne(p, precedent->x(), precedent->y(), point.x(), point.y());
      precedent = &point;
    }
  };
  // Draws a bracket on each side and leaves the middle open. For a 16 by 16 image q is 4: the left
  // one goes through (4,0), (0,0), (0,15), (5,15) and the right one through (11,0), (15,0),
  // (15,15), (10,15).
  trait({QPoint(q, 0), QPoint(0, 0), QPoint(0, h - 1), QPoint(q + 1, h - 1)});
  trait({QPoint(w - 1 - q, 0), QPoint(w - 1, 0), QPoint(w - 1, h - 1), QPoint(w - 2 - q, h - 1)});
  return resultat;
}

// ---------------------------------------------------------------------------------------------
// One picture

TImageDiagnostic::TImageDiagnostic(TAffichageDiagnostic* bande, std::uint8_t genreListe)
    : QWidget(bande), Bande(bande), GenreListe(genreListe) {
  setToolTip(QString());
}

// Replaces the drawing entirely, so any brackets added to the previous one are lost and must be
// drawn again after this call.
void TImageDiagnostic::DefinirImage(const std::string& nom) {
  Nom = nom;
  Dessin = nom.empty() ? QImage() : ImageParNom(nom);
  update();
}

void TImageDiagnostic::SetCapaciteSalleInsuffisante(bool actif) {
  Chevron = actif;
  DefinirImage(actif ? "ChevronRouge" : "");
  setToolTip(actif ? legendeTexte("FicLegendeDiagnosticCapaSalleInsuffisante") : QString());
}

void TImageDiagnostic::EtatIndicationParGenre(bool actif, const char* image) {
  const std::string_view cle = CleAucuneSeance(GenreListe);
  // A list kind without a key shows neither picture nor tooltip, even when the indication is
  // active.
  if (!actif || cle.empty()) {
    DefinirImage("");
    setToolTip(QString());
    return;
  }
  DefinirImage(image);
  setToolTip(legendeTexte(cle));
}

void TImageDiagnostic::SetAucuneSeance(bool actif) {
  AucuneSeance = actif;
  EtatIndicationParGenre(actif, "PointDExclamation");
}

void TImageDiagnostic::SetCoursPersoMalPrecise(bool actif) {
  MalPrecise = actif;
  EtatIndicationParGenre(actif, "CoursPersoMalPrecise");
}

void TImageDiagnostic::SetCauses(TypeDiagnostics causes) {
  // Equal causes do no work, so a change in the strip's subject lists alone is not noticed here;
  // SetCausesImages gets round this by clearing first.
  if (causes == CausesDures) return;
  CausesDures = causes;
  CalculerIndication();
}

void TImageDiagnostic::SetCausesAssouplies(TypeDiagnostics causes) {
  if (causes == CausesAssoupliesImage) return;
  CausesAssoupliesImage = causes;
  CalculerIndication();
}

void TImageDiagnostic::CalculerIndication() {
  const TIndicationDiagnostic r = CalculerIndicationDiagnostic(CausesDures, CausesAssoupliesImage, Bande->Sources(GenreListe));
  DefinirImage(r.Image);
  // Brackets need a picture, so an indication asking for them with no image found stays without.
  // Framing after DefinirImage is in time, because update() only schedules the painting.
  AvecCrochets = r.Encadree && !Dessin.isNull();
  if (AvecCrochets) Dessin = EncadrerImage(Dessin);
  setToolTip(r.AvecIndication ? QString::fromStdString(r.Indication) : QString());
}

void TImageDiagnostic::paintEvent(QPaintEvent*) {
  if (Dessin.isNull()) return;
  QPainter p(this);
  p.drawImage(0, 0, Dessin);
}

// ---------------------------------------------------------------------------------------------
// The strip

TAffichageDiagnostic::TAffichageDiagnostic(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(false);
  Client = new QWidget(this);
  // The background child covers the whole strip; without this attribute it would take the presses
  // meant for mousePressEvent.
  Client->setAttribute(Qt::WA_TransparentForMouseEvents);
  Periodes = new TBoitePeriodesLegende(this);
  Periodes->setToolTip(QString());
  // Must come last, as the layout uses Client and Periodes without testing them. The pictures,
  // absent so far, are tested.
  Disposer();
}

TAffichageDiagnostic::~TAffichageDiagnostic() = default;

TSourcesLegende TAffichageDiagnostic::Sources(std::uint8_t genreListe) const {
  TSourcesLegende s;
  s.GenreListe = genreListe;
  // The result points into the strip's own lists and must not be kept beyond the strip's life.
  s.MatieresDures = &MatieresDures;
  s.MatieresAssouplies = &MatieresAssouplies;
  s.Traduire = [](std::string_view cle) { return TraduireOuCle(cle); };
  TNetBase* base = Base;
  s.CodeMatiere = [base](std::uint32_t matiere) {
    // Without a base the subject's number stands in for its code, for example "12" for subject 12.
    return base != nullptr ? TMatiere::GetCode(base, matiere) : std::to_string(matiere);
  };
  return s;
}

TImageDiagnostic* TAffichageDiagnostic::NouvelleImage(TImages& liste) {
  liste.push_back(std::make_unique<TImageDiagnostic>(this, Genre));
  TImageDiagnostic* image = liste.back().get();
  // A child added to a parent that is already visible stays hidden until shown. The returned
  // pointer is valid until its list is cleared, as the list owns the picture.
  image->show();
  return image;
}

void TAffichageDiagnostic::SetGenreListe(std::uint8_t genre) {
  // Pictures receive the kind when they are created, so it should be set before the parts are
  // switched on.
  Genre = genre;
  Periodes->setToolTip(legendeTexte(ClePeriodesLegende(genre)));
}

void TAffichageDiagnostic::SetAfficherPeriodes(bool actif) {
  if (actif == AvecPeriodes) return;
  AvecPeriodes = actif;
  LargeurPeriodes =
      actif ? LargeurBoitePeriodesLegende(Base != nullptr ? static_cast<std::int32_t>(TPeriode::Nombre(Base)) : 0) : 0;
  CalculerLargeur();
}

void TAffichageDiagnostic::SetAfficherAucuneSeance(bool actif) {
  if (actif == AvecAucuneSeance) return;
  AvecAucuneSeance = actif;
  if (actif)
    NouvelleImage(AucunesSeances)->SetAucuneSeance(true);
  else
    AucunesSeances.clear();
  CalculerLargeur();
}

void TAffichageDiagnostic::SetAfficherCoursPersoMalPrecise(bool actif) {
  if (actif == AvecMalPrecise) return;
  AvecMalPrecise = actif;
  if (actif)
    NouvelleImage(MalPrecises)->SetCoursPersoMalPrecise(true);
  else
    MalPrecises.clear();
  CalculerLargeur();
}

void TAffichageDiagnostic::SetAfficherCapaciteSalle(bool actif) {
  if (actif == AvecCapacite) return;
  AvecCapacite = actif;
  if (actif)
    NouvelleImage(Chevrons)->SetCapaciteSalleInsuffisante(true);
  else
    Chevrons.clear();
  CalculerLargeur();
}

void TAffichageDiagnostic::SetAfficherOccupation(bool actif) {
  if (actif == AvecOccupation) return;
  AvecOccupation = actif;
  if (actif)
    NouvelleImage(Occupations);
  else
    Occupations.clear();
  CalculerLargeur();
}

void TAffichageDiagnostic::SetAfficherIndisposCours(bool actif) {
  if (actif == AvecIndisposCours) return;
  AvecIndisposCours = actif;
  // Cleared in both directions, so the list holds exactly two pictures when on and none when off.
  PaireIndisposCours.clear();
  if (actif)
    for (int i = 0; i < 2; ++i) NouvelleImage(PaireIndisposCours);
  CalculerLargeur();
}

void TAffichageDiagnostic::SetAfficherIndisposRessource(bool actif) {
  if (actif == AvecIndisposRessource) return;
  AvecIndisposRessource = actif;
  PaireIndisposRessource.clear();
  if (actif)
    for (int i = 0; i < 2; ++i) NouvelleImage(PaireIndisposRessource);
  CalculerLargeur();
}

void TAffichageDiagnostic::SetNombreImagesCauses(std::int32_t nombre) {
  // Out of range numbers are brought to the nearest bound: -1 gives 0. A real change rebuilds all
  // the pictures, and the new ones carry no causes until the setters are called again.
  nombre = std::clamp(nombre, 0, NombreImagesCausesMax);
  if (nombre == NombreImagesCauses()) return;
  ImagesCauses.clear();
  for (std::int32_t i = 0; i < nombre; ++i) NouvelleImage(ImagesCauses);
  CalculerLargeur();
}

TImageDiagnostic* TAffichageDiagnostic::ImageCause(std::int32_t i) const {
  return i >= 0 && i < NombreImagesCauses() ? ImagesCauses[std::size_t(i)].get() : nullptr;
}
TImageDiagnostic* TAffichageDiagnostic::ImageIndisposCours(std::int32_t i) const {
  return i >= 0 && std::size_t(i) < PaireIndisposCours.size() ? PaireIndisposCours[std::size_t(i)].get() : nullptr;
}
TImageDiagnostic* TAffichageDiagnostic::ImageIndisposRessource(std::int32_t i) const {
  return i >= 0 && std::size_t(i) < PaireIndisposRessource.size() ? PaireIndisposRessource[std::size_t(i)].get()
                                                                  : nullptr;
}

void TAffichageDiagnostic::SetCausesImages(TypeDiagnostics causes) {
  Dures = causes & CausesDesImages;
  // Emptying first makes the next call see a difference, so a picture with the same causes still
  // rebuilds its text from the current subject lists.
  for (auto& image : ImagesCauses) image->SetCauses({});
  for (std::int32_t k = 0; k < NombreImagesCauses(); ++k) ImagesCauses[std::size_t(k)]->SetCauses(Dures & GroupeCausesImage(k));
}

void TAffichageDiagnostic::SetCausesAssouplies(TypeDiagnostics causes) {
  // The full set is stored here, whereas SetCausesImages stores only the causes that the pictures
  // handle.
  Assouplies = causes;
  for (auto& image : ImagesCauses) image->SetCausesAssouplies({});
  for (std::int32_t k = 0; k < NombreImagesCauses(); ++k)
    ImagesCauses[std::size_t(k)]->SetCausesAssouplies(causes & GroupeCausesImage(k));
}

void TAffichageDiagnostic::SetCausesOccupation(TypeDiagnostics causes) {
  // Forgotten even when the part is off, so no old cause remains for a later use.
  Occupation = {};
  if (!AvecOccupation) return;
  Occupation = CausesOccupationRetenues(causes);
  if (TImageDiagnostic* image = ImageOccupation()) image->SetCauses(Occupation);
}

void TAffichageDiagnostic::SetCausesIndisposRessource(std::int32_t index, TypeDiagnostics causes) {
  if (index < 0 || index > 2) return;
  const TypeDiagnostics retenues = causes & CausesIndisposRessourceLegende;
  for (std::int32_t i = 0; i < 2; ++i) {
    // Index 0 or 1 aims at one picture, 2 at both. The picture not aimed at keeps its causes.
    if (index != 2 && index != i) continue;
    IndisposRessource[i] = retenues;
    if (TImageDiagnostic* image = ImageIndisposRessource(i)) image->SetCauses(retenues);
  }
}

void TAffichageDiagnostic::SetCausesIndisposCours(std::int32_t index, TypeDiagnostics causes) {
  if (index < 0 || index > 2) return;
  // Unlike for the resource pair, both sides are emptied first: index 0 fills the first picture
  // and clears the second.
  IndisposCours[0] = IndisposCours[1] = {};
  const TypeDiagnostics retenues = causes & CausesIndisposCoursLegende;
  for (std::int32_t i = 0; i < 2; ++i)
    if (index == 2 || index == i) IndisposCours[i] = retenues;
  for (std::int32_t i = 0; i < 2; ++i)
    if (TImageDiagnostic* image = ImageIndisposCours(i)) image->SetCauses(IndisposCours[i]);
}

void TAffichageDiagnostic::SetCouleursPeriodes(std::int32_t periode, const std::vector<TColor>& couleurs) {
  if (!AvecPeriodes) return;
  Periode = periode;
  Couleurs = couleurs;
  Periodes->update();
}

std::int32_t TAffichageDiagnostic::LargeurImageExclamation() { return ImageParNom("PointDExclamation").width(); }
std::int32_t TAffichageDiagnostic::LargeurImageCoursPersoMalPrecise() {
  return ImageParNom("CoursPersoMalPrecise").width();
}

TPartiesLegende TAffichageDiagnostic::Parties() const {
  TPartiesLegende p;
  p.Periodes = AvecPeriodes;
  p.LargeurPeriodes = LargeurPeriodes;
  // Both indications share one slot in the strip, so either of them is enough to reserve it.
  p.AucuneSeanceOuMalPrecise = AvecAucuneSeance || AvecMalPrecise;
  p.CapaciteSalle = AvecCapacite;
  p.Occupation = AvecOccupation;
  p.IndisposCours = AvecIndisposCours;
  p.IndisposRessource = AvecIndisposRessource;
  p.NombreImages = NombreImagesCauses();
  return p;
}

void TAffichageDiagnostic::CalculerLargeur() {
  Largeur = LargeurAffichageDiagnostic(Parties());
  // Right alignment keeps the right edge still. At x 100 and width 60, a new width of 40 gives a
  // left of 120, and the edge stays at 160.
  const int gauche = AligneADroite ? x() + width() - Largeur : x();
  setGeometry(gauche, y(), Largeur, height());
  // Needed although resizeEvent also lays out: parts may change while the size stays equal, and
  // then no resize event comes.
  Disposer();
}

void TAffichageDiagnostic::Disposer() {
  const int h = height();
  const TImageDiagnostic* premiere = ImageAucuneSeance();
  // The layout takes the height from the picture itself; without one it receives 0.
  const int hauteurImage = premiere != nullptr && !premiere->Image().isNull() ? premiere->Image().height() : 0;
  const TDispositionLegende d = DisposerLegende(Parties(), h, hauteurImage);
  Client->setGeometry(0, 0, width(), h);
  // Keeps the background child beneath the pictures and the periods box.
  Client->lower();
  for (TImages* liste : {&AucunesSeances, &MalPrecises})
    for (auto& image : *liste) image->setGeometry(VersQRect(d.AucuneSeance));
  if (TImageDiagnostic* image = ImageChevron()) image->setGeometry(VersQRect(d.Chevron));
  Periodes->setGeometry(VersQRect(d.Periodes));
  if (TImageDiagnostic* image = ImageOccupation()) image->setGeometry(VersQRect(d.Occupation));
  for (std::int32_t i = 0; i < 2; ++i) {
    if (TImageDiagnostic* image = ImageIndisposCours(i)) image->setGeometry(VersQRect(d.Indispos[i]));
    // The resource pair takes the same two rectangles as the course pair, so the two occupy the
    // same spot.
    if (TImageDiagnostic* image = ImageIndisposRessource(i)) image->setGeometry(VersQRect(d.Indispos[i]));
  }
  for (std::int32_t i = 0; i < NombreImagesCauses(); ++i)
    ImagesCauses[std::size_t(i)]->setGeometry(VersQRect(d.Images[std::size_t(i)]));
}

void TAffichageDiagnostic::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

void TAffichageDiagnostic::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
}

// To be called only from the box's own paintEvent, as Qt allows painting on a widget only there.
// Each colour fills one of n cells, and cells with no area are skipped.
void TAffichageDiagnostic::PeindrePeriodes(QWidget& boite) {
  if (Couleurs.empty()) return;
  QPainter p(&boite);
  const auto n = static_cast<std::int32_t>(Couleurs.size());
  for (std::int32_t i = 0; i < n; ++i) {
    const TRect r = CellulePeriodeLegende(boite.width(), boite.height(), n, i);
    if (!r.Vide()) p.fillRect(VersQRect(r), VersQColor(Couleurs[std::size_t(i)]));
  }
}

void TAffichageDiagnostic::mousePressEvent(QMouseEvent* e) {
  QWidget::mousePressEvent(e);
  if (e->button() != Qt::LeftButton || parentWidget() == nullptr) return;
  // The parent gets this one press, not Qt's propagation of the same event too.
  e->accept();
  const QPointF point(e->position().x(), e->position().y() + height());
  QMouseEvent relais(QEvent::MouseButtonPress, point, parentWidget()->mapToGlobal(point), e->button(), e->buttons(),
                     e->modifiers());
  // Delivered before the call returns, which is why the relayed event can live on the stack.
  QCoreApplication::sendEvent(parentWidget(), &relais);
}

}  // namespace brevanor
