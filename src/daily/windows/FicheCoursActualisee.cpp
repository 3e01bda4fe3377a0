/*
 * Shows a floating card with one frame for a normal course and one for each visible substitute,
 * and carries out the actions started from those frames. A request goes through AfficherSelon,
 * which picks the course and its normal course; Reconstruire then reads the family and creates the
 * frames, and Disposer places them and sizes the window. Edits go through the weekly timetable
 * layer and end in DemanderActualisation, which queues a rebuild instead of running it at once.
 * While visible the card subscribes to that layer, so changes made elsewhere reach it too.
 * CoursCourant, CoursNormal, Semaines and PremierSubstitut hold the state that each rebuild starts
 * from.
 */
#include "daily/windows/FicheCoursActualisee.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QResizeEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "core/objects/Traduction.h"
#include "daily/windows/ChoixMatiereFiche.h"
#include "daily/windows/ContexteQuotidienRemplacement.h"
#include "daily/windows/GrilleSemaineFiche.h"
#include "daily/windows/PlanningHebdomadaireFiche.h"
#include "daily/windows/RemplacementEtenduFiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/grid/GrilleInteractive.h"
#include "daily/windows/SelectionRemplacantFiche.h"
#include "model/courses/Cours.h"
#include "model/absences/OutilSubstitut.h"
#include "containers/TableauDomaine.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "ui/kit/ConsultationDialogues.h"
#include "model/reference/OutilDuree.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/timetable/weeks/Substituts.h"
#include "netbase/NetBase.h"
#include "ui/coursedialogs/EditConfigFicheCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/coursedialogs/models/InformationsFicheCours.h"
#include "ui/engine/FicheLegende.h"
#include "ui/kit/Kit.h"
#include "ui/kit/models/Proprietes.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

// Pixel sizes for Disposer. fcaEcart is also the gap between the two outlines, so paintEvent
// depends on it as well.
constexpr int fcaMarge = 5, fcaEcart = 3, fcaLibelles = 16, fcaBarre = 16, fcaHauteur = 330, fcaBordure = 2;

QString fcaTr(std::string_view cle) { return QString::fromStdString(TexteTraduit(cle)); }

std::unique_ptr<TFicheCoursActualisee>& fcaInstance() {
  static std::unique_ptr<TFicheCoursActualisee> instance;
  return instance;
}

// Both arguments are translation keys, not final texts.
void fcaMessage(const std::string& texte, const std::string& titre) {
  (void)AfficherMessage(false, TexteTraduit(texte), TexteTraduit(titre), 2, MDBOk);
}

}  // namespace

// Created at the first call and owned by the static holder. The pointer is dead after
// LibererFicheCoursActualisee, and a later call builds a new card, so callers should ask again
// instead of keeping it.
TFicheCoursActualisee* FicheCoursActualisee() {
  if (!fcaInstance()) fcaInstance() = std::make_unique<TFicheCoursActualisee>();
  return fcaInstance().get();
}

void LibererFicheCoursActualisee() { fcaInstance().reset(); }

TFicheCoursActualisee::TFicheCoursActualisee(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("FicheCoursActualisee");
  setWindowTitle(QStringLiteral("Fiche cours"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  setPalette(p);
  BoutonFermer = new TBVbsSkinButton(this);
  BoutonFermer->setObjectName("BoutonFermer");
  BoutonFermer->SetCaption(QStringLiteral("×"));
  BoutonFermer->OnClick = [this](QWidget*) { Masquer(); };
  ImageGrip = ImageParNom("AgrandissementFicheCours");
  BtnConfig = new TBVbsSkinButton(this);
  BtnConfig->setObjectName("BtnConfig");
  BtnConfig->SetGlyph(ImageParNom("OutilsPourBandeauTitre"));
  BtnConfig->setToolTip(QString::fromStdString(TexteTraduit("FicRubriActualisee_RS_ChangerConfig")));
  BtnConfig->OnClick = [this](QWidget*) { ChangerConfiguration(); };
  BtnLegende = new TBVbsSkinButton(this);
  BtnLegende->setObjectName("BtnLegende");
  BtnLegende->SetGlyph(ImageParNom("MonsieurFiche"));
  BtnLegende->OnClick = [this](QWidget*) { BasculerLegende(); };
  AfficherBoutonLegende();
  // The legend window is created at its first showing, because it needs the context of a base.
  // PremiereLegende is passed as true that one time and swapped to false for the later ones.
  MontrerLegende = [this](IDiagnosticLegendable* source, const QRect& carte) {
    if (Legende == nullptr) {
      if (BaseCarte == nullptr || BaseCarte->Contexte() == nullptr) return;
      Legende = TFicheLegendeDiagnostic::Creer(*BaseCarte->Contexte(), nullptr);
    }
    Legende->Montrer(source, carte, std::exchange(PremiereLegende, false));
  };
  MasquerLegende = [this] {
    if (Legende != nullptr) Legende->Cacher();
  };
  ConfigurerFiche = [this] {
    return BaseCarte != nullptr && BaseCarte->Contexte() != nullptr &&
           TObjetConfigFicheCours::Configurer(this, ContexteDialoguesCours(*BaseCarte->Contexte()), false);
  };
  LabelCoursInitial = new TBVLabel(this);
  LabelCoursAssures = new TBVLabel(this);
  ScrollBar = new TBVbsSkinScrollBar(this, Qt::Horizontal);
  ScrollBar->OnChange = [this](QWidget*) {
    // Reconstruire stores PremierSubstitut before it moves the bar, so a change notice caused by
    // that move finds equal values here and does not start a second rebuild.
    if (ScrollBar->Position() == PremierSubstitut) return;
    PremierSubstitut = ScrollBar->Position();
    Reconstruire();
  };
  OuvrirRemplacement = [](TNetBase* base, std::uint8_t genre, std::uint32_t remplacee, std::uint32_t cours,
                          const TypeDomaineHebdomadaire& semaines) {
    std::unique_ptr<TFicheSelectionRemplacant> fenetre(TFicheSelectionRemplacant::Creer());
    return fenetre->ExecuterPourCours(base, genre, remplacee, cours, semaines);
  };
  // The teacher chosen in the window is received in choisi and dropped; the caller learns only
  // whether the window was validated.
  OuvrirRemplacementEtendu = [](TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                std::uint32_t professeur) {
    std::unique_ptr<TFicheSelectionRemplacantEtendu> fenetre(TFicheSelectionRemplacantEtendu::Creer());
    std::uint32_t choisi = 0;
    return fenetre->ExecuterEsclave(base, cours, semaines, GenreProfesseur, false, professeur, choisi) ==
           TFicheSelectionRemplacantEtendu::ResultatValide;
  };
  ChoisirMatiere = [this](TNetBase* base, std::uint32_t matiere) {
    return SelectionnerMatiere(base, matiere, false, std::string(), DepuisQRect(geometry()));
  };
  // Without a layer the result is 0, which EditerCoursCadre counts as a failed week.
  CreerSubstitutSemaine = [this](std::uint32_t cours, std::int32_t semaine, bool videPermise) -> std::uint32_t {
    TEmploiDuTempsParSemaine* couche = Couche();
    return couche != nullptr ? TSubstituts::CreerSubstitutDansCreneauLibre(*couche, cours, semaine, videPermise) : 0;
  };
  resize(220, fcaHauteur);
}

TFicheCoursActualisee::~TFicheCoursActualisee() {
  // Set before the legend is deleted, so that a closing notice from it is ignored by
  // LegendeFermee.
  LegendeSuitCarte = true;
  delete Legende.data();
  if (Abonne)
    if (TEmploiDuTempsParSemaine* c = Couche()) (void)c->RetirerAbonne(this);
}

// Answers for two interfaces with the same pointer and adds no reference; for another identifier
// the output is set to null.
std::int32_t TFicheCoursActualisee::QueryInterface(const TGUID& iid, void** obj) {
  if (iid == IAbonneEmploiDuTempsParSemaine::IID || iid == IInterface::IID) {
    *obj = static_cast<IAbonneEmploiDuTempsParSemaine*>(this);
    return S_OK;
  }
  *obj = nullptr;
  return E_NOINTERFACE;
}

// The layer is looked up at each call from the base's context and number, so it follows BaseCarte.
// It is null without a base or a context, and callers must test it.
TEmploiDuTempsParSemaine* TFicheCoursActualisee::Couche() const {
  if (BaseCarte == nullptr || BaseCarte->Contexte() == nullptr) return nullptr;
  return &TEmploiDuTempsParSemaine::Instance(*BaseCarte->Contexte(), BaseCarte->GetNumero());
}

void TFicheCoursActualisee::SetBase(TNetBase* base) {
  if (base == BaseCarte) return;
  // Hiding comes first because hideEvent unsubscribes through Couche(), which still has to find
  // the layer of the old base. The frames go next, as they were built on that base.
  Masquer();
  ListeCadres.clear();
  BaseCarte = base;
}

void TFicheCoursActualisee::Masquer() { hide(); }

void TFicheCoursActualisee::Afficher(const TTableauIndices& cours, const TypeDomaineHebdomadaire& semaines,
                                     TCustomGrilleZoom* grille, bool occupation) {
  AfficherSelon(cours, semaines, grille, occupation ? 1 : 0);
}

void TFicheCoursActualisee::AfficherAvecDiagnostic(const TTableauIndices& cours, const TypeDomaineHebdomadaire& semaines,
                                                   TCustomGrilleZoom* grille, bool diagnostic) {
  AfficherSelon(cours, semaines, grille, diagnostic ? 2 : 0);
}

// Mode 0 shows the plain card, 1 adds the occupation and 2 the diagnostic. The card is hidden
// before the checks, so a refused request leaves it closed instead of showing the previous course.
void TFicheCoursActualisee::AfficherSelon(const TTableauIndices& cours, const TypeDomaineHebdomadaire& semaines,
                                          TCustomGrilleZoom* grille, int mode) {
  // A request that comes back from the grid while MontrerCoursCadre selects a course stops here,
  // before it could hide the card.
  if (EnCoursDeMiseAJour) return;
  hide();
  if (BaseCarte == nullptr || cours.GetNombreElements() == 0) return;
  // Elements are numbered from 1; only the first course of the selection is shown.
  const std::uint32_t c = cours.Element(1);
  TypeCours article;
  if (!TCours::Lire(BaseCarte, c, article)) return;
  TypeCours pere = article;
  // With Parente 2 the state that decides whether the card may open is that of the parent course;
  // otherwise it is the course's own.
  if (article.Parente == 2) (void)TCours::LirePere(BaseCarte, c, pere);
  if (!FicheCoursActualiseeOuvrable(article.StatutCours, article.Parente, pere.Etat)) return;
  PremierSubstitut = 1;
  Semaines = semaines;
  CoursCourant = c;
  NouveauCours = true;
  Grille = grille;
  // The course heads its own family unless it is a substitute whose normal course can be found; a
  // result of 0 keeps the course itself.
  CoursNormal = c;
  if (TSubstituts::EstSubstitut(article.StatutCours))
    if (TEmploiDuTempsParSemaine* couche = Couche())
      if (const std::uint32_t normal = TSubstituts::CoursNormal(*couche, c)) CoursNormal = normal;
  Reconstruire();
  // The flag is true for this one rebuild, where DefilerFamille is told that the course is new.
  // Later rebuilds pass false along with the current scroll position.
  NouveauCours = false;
  // This test reads the courses of the frames, so it has to follow the rebuild. When no frame is
  // concerned by the weeks, the card stays hidden.
  if (!UnFrameConcerne(semaines)) return;
  TypeOccupationCours occupation = TCours::GetOccupation(BaseCarte, c);
  if (mode == 1) AfficherOccupation(c, occupation);
  if (mode == 2) {
    // The diagnostic is limited to the weeks asked for, while mode 1 keeps the whole domain of the
    // course.
    occupation.Domaine = occupation.Domaine & semaines;
    AfficherDiagnostic(c, occupation);
  }
  show();
  raise();
}

// Each frame is called, with true only for the one that shows the course, so the others can update
// too. The layout is then redone from the sizes the frames report.
void TFicheCoursActualisee::AfficherOccupation(std::uint32_t cours, const TypeOccupationCours& occupation) {
  for (const std::unique_ptr<TCadreFicheCours>& cadre : ListeCadres) cadre->MontrerOccupation(cadre->Cours == cours, occupation);
  Disposer();
}

void TFicheCoursActualisee::AfficherDiagnostic(std::uint32_t cours, const TypeOccupationCours& occupation) {
  for (const std::unique_ptr<TCadreFicheCours>& cadre : ListeCadres)
    cadre->MontrerDiagnostic(cadre->Cours == cours, occupation, Grille);
  Disposer();
}

void TFicheCoursActualisee::AfficherDuree(const TypeOccupationCours& occupation) {
  for (const std::unique_ptr<TCadreFicheCours>& cadre : ListeCadres) cadre->MontrerDuree(occupation);
  Disposer();
}

// ContexteFiche 2 is the diagnostic context, as in MontrerCoursCadre; the duration goes to the
// frames in both contexts.
void TFicheCoursActualisee::AfficherPlaceProvisoire(std::uint32_t cours, const TypeOccupationCours& occupation) {
  if (ContexteFiche == 2) AfficherDiagnostic(cours, occupation);
  else AfficherOccupation(cours, occupation);
  AfficherDuree(occupation);
}

void TFicheCoursActualisee::MontrerCoursCadre(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  if (BaseCarte == nullptr || !TCours::Existe(BaseCarte, cours)) return;
  // When the grid is absent or of another type the cast gives null: the selection is skipped, but
  // the card is still updated.
  auto* grille = dynamic_cast<TGrilleZoom*>(Grille);
  const auto selectionner = [&] {
    // The grid's own request to show the card is ignored meanwhile.
    EnCoursDeMiseAJour = true;
    try {
      if (grille != nullptr) (void)grille->SelectionnerCoursDepuisFenetre(cours, semaines);
    } catch (...) {
      // The flag is cleared on failure too; if it stayed set, AfficherSelon would ignore each
      // later request.
      EnCoursDeMiseAJour = false;
      throw;
    }
    EnCoursDeMiseAJour = false;
  };
  TypeOccupationCours occupation = TCours::GetOccupation(BaseCarte, cours);
  if (ContexteFiche == 2) {
    show();
    CoursCourant = cours;
    // The grid's diagnostics of the course are those of its selection.
    selectionner();
    occupation.Domaine = occupation.Domaine & semaines;
    AfficherDiagnostic(cours, occupation);
    return;
  }
  selectionner();
  show();
  CoursCourant = cours;
  AfficherOccupation(cours, occupation);
}

// The courses are read again from the base, and one that can no longer be read is left out of the
// decision.
bool TFicheCoursActualisee::UnFrameConcerne(const TypeDomaineHebdomadaire& semaines) const {
  std::vector<TCadreConcerne> cadres;
  for (const std::unique_ptr<TCadreFicheCours>& cadre : ListeCadres) {
    TypeCours a;
    if (!TCours::Lire(BaseCarte, cadre->Cours, a)) continue;
    cadres.push_back({a.StatutCours, a.DomaineCours, a.Etat, false});
  }
  return UnCadreConcerne(cadres, semaines);
}

// Starts from nothing each time: the old frames are destroyed, so no pointer to a frame may be
// kept across this call. If the normal course is gone, the card hides with an empty family.
void TFicheCoursActualisee::Reconstruire() {
  ++NombreReconstructions;
  ListeCadres.clear();
  FamilleCours.clear();
  if (BaseCarte == nullptr || !TCours::Existe(BaseCarte, CoursNormal)) {
    hide();
    return;
  }
  // The family: the normal course, then its substitutes in the order of their places.
  FamilleCours = CoursNormalEtSubstituts(BaseCarte, CoursNormal, Semaines).Cours;
  // The sort below starts at begin() + 1 and needs at least one element. This also keeps the
  // normal course at index 0, where Disposer expects the first frame.
  if (FamilleCours.empty()) FamilleCours.push_back(CoursNormal);
  // The sort is stable, so substitutes at the same place keep the order in which they were found:
  // places 30, 12, 12 become 12, 12, 30 with the two 12s in their original order.
  std::stable_sort(FamilleCours.begin() + 1, FamilleCours.end(), [this](std::uint32_t a, std::uint32_t b) {
    TypeCours x, y;
    (void)TCours::Lire(BaseCarte, a, x);
    (void)TCours::Lire(BaseCarte, b, y);
    return x.Place < y.Place;
  });
  const auto courant = std::find(FamilleCours.begin(), FamilleCours.end(), CoursCourant);
  // -1 tells DefilerFamille that the current course is not in this family.
  const int indice = courant == FamilleCours.end() ? -1 : static_cast<int>(courant - FamilleCours.begin());
  const TDefilementFamille d = DefilerFamille(static_cast<int>(FamilleCours.size()), PremierSubstitut, NouveauCours, indice);
  // The position that comes back replaces the one asked for, and is stored before the scroll bar
  // is set.
  PremierSubstitut = d.PremierSubstitut;
  // Only the courses in the scrolled view get a frame; the others stay in FamilleCours.
  for (const int i : d.Indices) {
    auto cadre = std::make_unique<TCadreFicheCours>(*this, BaseCarte, FamilleCours[static_cast<std::size_t>(i)],
                                                    Semaines, ContexteFiche, this);
    cadre->SetSurligne(cadre->Cours == CoursCourant);
    cadre->show();
    ListeCadres.push_back(std::move(cadre));
  }
  ScrollBar->setVisible(d.BarreVisible);
  if (d.BarreVisible) {
    ScrollBar->SetRange(d.Minimum, d.Maximum, d.Page);
    ScrollBar->SetPosition(PremierSubstitut);
  }
  // The durations cover the whole family, including substitutes scrolled out of view, so the
  // labels do not change with scrolling. A course that can't be read counts as 0.
  std::vector<std::uint32_t> durees;
  for (const std::uint32_t c : FamilleCours) {
    TypeCours a;
    durees.push_back(TCours::Lire(BaseCarte, c, a) ? a.Duree : 0);
  }
  const TDureesFamille t = DureesFamille(durees);
  std::string initiale, assuree;
  // Without a context the two texts stay empty, and %s is replaced by nothing.
  if (BaseCarte->Contexte() != nullptr) {
    TOutilDuree::FormaterNombreDePas(*BaseCarte->Contexte(), t.Initiale, initiale);
    TOutilDuree::FormaterNombreDePas(*BaseCarte->Contexte(), t.Assuree, assuree);
  }
  LabelCoursInitial->SetCaption(fcaTr("FicRubriActualiseCoursInitial").replace("%s", QString::fromStdString(initiale)));
  LabelCoursAssures->SetCaption(fcaTr(t.CleAssuree).replace("%s", QString::fromStdString(assuree)));
  LabelCoursInitial->setVisible(t.LibellesVisibles);
  LabelCoursAssures->setVisible(t.LibellesVisibles);
  Disposer();
}

// Places the frames from left to right, then derives the window size from them. Called after each
// change of a frame's content, it reads no course data and can run without a rebuild.
void TFicheCoursActualisee::Disposer() {
  if (ListeCadres.empty()) return;
  const int haut = fcaEcart + fcaLibelles + fcaEcart;
  // The height left for a frame is the card's minus everything above and below it. With a card of
  // 330, a grip image 10 high and the bar visible: 330 - 22 - 2 - 4 - 10 - 2 - 18 = 272.
  const int disponible =
      HauteurCarte - haut - fcaBordure - 4 - ImageGrip.height() - 2 - (ScrollBar->isVisible() ? fcaBarre + 2 : 0);
  int x = fcaBordure + fcaMarge, hauteur = 0, debutSubstituts = 0, finSubstituts = 0;
  Couture = 0;
  for (std::size_t i = 0; i < ListeCadres.size(); ++i) {
    TCadreFicheCours& cadre = *ListeCadres[i];
    const QSize s = cadre.Dimensionner(disponible);
    cadre.move(x, haut);
    hauteur = std::max(hauteur, s.height());
    x += s.width() + fcaEcart;
    if (i == 0) {
      LabelCoursInitial->setGeometry(cadre.x(), fcaEcart, s.width(), fcaLibelles);
      // The seam is the right edge of the normal course's outline. If the first frame is 100 wide,
      // x goes from 7 to 110, the second outline starts at 113 and the first substitute at 117.
      Couture = x;
      x += 2 * fcaBordure + fcaEcart;
      debutSubstituts = x;
    }
    finSubstituts = x - fcaEcart;
  }
  // With a single frame there is no second outline, and 0 is the value that the mask and
  // paintEvent test for.
  if (ListeCadres.size() < 2) Couture = 0;
  // With no substitute the end falls 3 pixels before the start, so the width is held at 0.
  LabelCoursAssures->setGeometry(debutSubstituts, fcaEcart, std::max(0, finSubstituts - debutSubstituts), fcaLibelles);
  int bas = haut + hauteur;
  if (ScrollBar->isVisible()) {
    ScrollBar->setGeometry(debutSubstituts, bas + 2, std::max(0, finSubstituts - debutSubstituts), fcaBarre);
    bas += 2 + fcaBarre;
  }
  // The same terms as in disponible, added back: frames that use all the height offered bring the
  // card to HauteurCarte exactly.
  const int largeur = x + fcaMarge, hauteurCarte = bas + fcaBordure + 4 + ImageGrip.height() + 2;
  BoutonFermer->setGeometry(largeur - 20, 1, 18, 16);
  BoutonFermer->raise();
  // Each button is placed from the one to its right, so the order of these calls matters. For a
  // card 200 wide the left edges are 180, 159 and 138.
  BtnConfig->setGeometry(BoutonFermer->x() - BoutonFermer->width() - 3, 1, 18, 16);
  BtnConfig->raise();
  BtnLegende->setGeometry(BtnConfig->x() - BtnConfig->width() - 3, 1, 18, 16);
  BtnLegende->raise();
  if (size() != QSize(largeur, hauteurCarte)) {
    // Tells resizeEvent that this size comes from the layout. Without it the computed height would
    // be stored as the user's choice and the layout would start again.
    EnDisposition = true;
    resize(largeur, hauteurCarte);
    EnDisposition = false;
  }
  Grip = ZonePoigneeFicheCours(largeur, hauteurCarte, ImageGrip.width(), ImageGrip.height());
  // The outline: two cards, the normal course's and the substitutes', with rounded corners.
  QRegion region;
  const auto arrondi = [](const QRect& r) {
    QPainterPath chemin;
    chemin.addRoundedRect(r, 8, 8);
    return QRegion(chemin.toFillPolygon().toPolygon());
  };
  if (Couture == 0) {
    region = arrondi(rect());
  } else {
    region = arrondi(QRect(0, 0, Couture, height())) + arrondi(QRect(Couture + fcaEcart, 0, width() - Couture - fcaEcart, height()));
  }
  // The mask uses the window's height and so must follow the resize. The gap between the two
  // outlines is cut out of the window, which makes them look like separate cards.
  setMask(region);
  update();
}

// Requests made while one is pending are merged into a single rebuild. It runs from the event loop
// because a rebuild destroys the frames, and the request may come from a frame's own handler. With
// the card as context object, Qt drops the queued call if the card is destroyed first.
void TFicheCoursActualisee::DemanderActualisation() {
  if (!Actualisation.Demander()) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (Actualisation.Executer()) Reconstruire();
      },
      Qt::QueuedConnection);
}

void TFicheCoursActualisee::RemplacerRessourceCadre(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                                                    const TypeDomaineHebdomadaire& semaines) {
  TEmploiDuTempsParSemaine* couche = Couche();
  if (couche == nullptr) return;
  // Kind 0xFF stands for the subject, which is changed here directly; other kinds go to the
  // replacement window.
  if (genre == 0xFF) {
    const TPositionGardee positionCours(TCours::Table(BaseCarte));
    const TPositionGardee positionRelations(TRelationCoursRessource::Table(BaseCarte));
    // A teacher shown by the grid who teaches the course with a subject of his own: that subject
    // is proposed, and the change is his alone.
    std::uint32_t proposee = ressource, professeur = 0;
    if (Grille != nullptr && Grille->GenreGrille() == 1) {
      const std::uint32_t relation =
          TRelationCoursRessource::NumeroRelation(BaseCarte, cours, GenreProfesseur, Grille->RessourceGrille());
      // A subject of his own is never the "none" subject.
      if (relation != 0 && TRelationCoursRessource::AMatierePropre(BaseCarte, relation)) {
        proposee = TRelationCoursRessource::MatiereDeRelation(BaseCarte, relation);
        professeur = Grille->RessourceGrille();
      }
    }
    const std::uint32_t matiere = ChoisirMatiere ? ChoisirMatiere(BaseCarte, proposee) : 0;
    // 0 means that no subject was chosen: nothing was changed, so no refresh is asked for.
    if (matiere == 0) return;
    try {
      // A result of 0 and the refusal for lack of a resource give the same message. When room
      // would have to be made, the message depends on what is in the way, and an empty key means
      // that none is shown.
      if (TSubstituts::ModifierMatiereSubstitut(*couche, cours, matiere, professeur, semaines) == 0)
        fcaMessage("FicRubriActualiseeSubstitutAvecRessourceOccupeeALaPlace", "WinGrillAmenagementZOKImpossible");
    } catch (const EErreurPoseSubstitutSansRessource&) {
      fcaMessage("FicRubriActualiseeSubstitutAvecRessourceOccupeeALaPlace", "WinGrillAmenagementZOKImpossible");
    } catch (const EErreurPoseSubstitutFairePlace& refus) {
      if (const std::string cle = CleRefusMatiereSubstitut(refus.Genes); !cle.empty())
        fcaMessage(cle, "WinGrillAmenagementZOKImpossible");
    }
  } else if (OuvrirRemplacement) {
    (void)OuvrirRemplacement(BaseCarte, genre, ressource, cours, semaines);
  }
  // Also reached after a refusal or a closed window, so the frames are read again whatever the
  // outcome.
  DemanderActualisation();
}

// The status of the course decides the action: a substitute is removed from the weeks, while a
// course of status 0 gets a new substitute on each of them. With another status only the refresh
// happens.
void TFicheCoursActualisee::EditerCoursCadre(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  TEmploiDuTempsParSemaine* couche = Couche();
  TypeCours k;
  if (couche == nullptr || !TCours::Lire(BaseCarte, cours, k)) return;
  if (TSubstituts::EstSubstitut(k.StatutCours)) {
    // The substitute may disappear, so the normal course becomes the current one and the scrolling
    // returns to the start before the queued rebuild.
    CoursCourant = CoursNormal;
    PremierSubstitut = 1;
    TypeDomaineHebdomadaire restant;
    (void)TSubstituts::DeposerSubstitut(*couche, cours, semaines, restant, 0);
  } else if (k.StatutCours == 0 && CreerSubstitutSemaine) {
    // A new card on each week; a week that fails does not stop the others. The failures are
    // sorted by their cause: no resource left, the place taken, anything else.
    bool superposition = false, autre = false, sansRessource = false;
    // Weeks run from 1 to 55. For weeks 3 and 5, if 3 is refused because the place is taken and 5
    // succeeds, the card of week 5 stays and the message about the conflict is still shown.
    for (std::int32_t w = 1; w <= 55; ++w) {
      if (!semaines.Contient(w)) continue;
      try {
        autre |= CreerSubstitutSemaine(cours, w, false) == 0;
      } catch (const EErreurPoseSubstitutSansRessource&) {
        sansRessource = true;
      } catch (const EErreurPoseSubstitutFairePlace&) {
        superposition = true;
      } catch (const std::exception&) {
        autre = true;
      }
    }
    const std::string impossible = TexteTraduit("FicRubriActualiseeCreationFicheImpossible");
    // A taken place or an unknown failure comes first. The offer of an empty card is made only
    // when the lack of a resource was the sole cause.
    if (superposition || autre) {
      (void)AfficherMessage(false, superposition ? TexteTraduit("FicRubriActualiseeCarSuperposition") : std::string(),
                            impossible, 2, MDBOk);
    } else if (sansRessource) {
      if (ASubstitutSansRessource(BaseCarte, cours, semaines)) {
        // One empty card is enough.
        (void)AfficherMessage(false, TexteTraduit("FicRubriActualiseeCarDejaUneFicheVide"), impossible, 2, MDBOk);
      } else if (AfficherMessage(true, TexteTraduit("FicRubriActualiseeConfimrerCreationFicheVide"),
                                 TexteTraduit("FicRubriActualiseeAucuneRessource"), 1, MDBYes | MDBNo) == mrYes) {
        for (std::int32_t w = 1; w <= 55; ++w) {
          if (!semaines.Contient(w)) continue;
          bool fait = false;
          try {
            fait = CreerSubstitutSemaine(cours, w, true) != 0;
          } catch (const std::exception&) {
            fait = false;
          }
          if (!fait) {
            (void)AfficherMessage(false, std::string(), impossible, 2, MDBOk);
            // Unlike the first pass, this one stops at the first week that fails, so at most one
            // message appears.
            break;
          }
        }
      }
    }
  }
  DemanderActualisation();
}

// The teacher is the grid's when it shows a teacher; otherwise the course must have exactly one on
// these weeks. With none or two the value stays 0 and no window opens. The search option is
// written before the window is opened.
void TFicheCoursActualisee::DeplacerCoursCadre(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
  if (BaseCarte == nullptr) return;
  std::uint32_t professeur = 0;
  if (Grille != nullptr && Grille->GenreGrille() == 1) {
    professeur = Grille->RessourceGrille();
  } else {
    const std::vector<std::uint32_t> p =
        TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(BaseCarte, cours, GenreProfesseur, semaines);
    if (p.size() == 1) professeur = p.front();
  }
  if (professeur == 0 || !OuvrirRemplacementEtendu) return;
  // The search looks for the teachers able to replace.
  ProprietesRemplacement().Modifier(CleOptionRechercheRemplacant, ValeurPropEntier(1));
  (void)OuvrirRemplacementEtendu(BaseCarte, cours, semaines, professeur);
  DemanderActualisation();
}

void TFicheCoursActualisee::RetirerRessourceCadre(std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                                                  const TypeDomaineHebdomadaire& semaines) {
  TEmploiDuTempsParSemaine* couche = Couche();
  TypeCours k;
  // Nothing is removed in consultation mode, and the course must be readable because its place and
  // duration are used below.
  if (couche == nullptr || DialogueEnConsultation(BaseCarte) || !TCours::Lire(BaseCarte, cours, k)) return;
  const TPositionGardee position(TCours::Table(BaseCarte));
  // The removal is made by creating a substitute at the same place and with the same duration,
  // with the resource to remove as last argument. forcer is true only after the user has agreed.
  const auto retirer = [&](bool forcer) {
    return TSubstituts::CreerSubstitutAvecRemplacant(*couche, cours, genre, forcer, k.Duree, k.Place, semaines, semaines,
                                                     0, 0, ressource);
  };
  const auto echec = [](const std::string& message) {
    (void)AfficherMessage(false, TexteTraduit("WinGrillModificationImpossible") + "\n" + message,
                          TexteTraduit("WinGrillAmenagementZOKImpossible"), 2, MDBOk);
  };
  // Two levels are needed because a handler does not catch what is thrown by another handler of
  // the same try: a forced attempt that fails inside the inner one is reported by the outer one.
  try {
    try {
      (void)retirer(false);
    } catch (const EErreurPoseSubstitutFairePlace& e) {
      // An answer of 0 leaves the course as it was, without an error message.
      if (TGrilleZoom::ConfirmerPoseSubstitut(e.Genes, false, TexteTraduit("WinGrillAmenagementZOKImpossible"),
                                              BaseCarte, k.Place, TMethodesDomaine::PremiereSemaine(semaines)) != 0)
        (void)retirer(true);
    }
  } catch (const std::exception& e) {
    echec(e.what());
  }
  DemanderActualisation();
}

void TFicheCoursActualisee::AfficherBoutonLegende() {
  BtnLegende->SetDown(LegendeAffichee);
  BtnLegende->setToolTip(fcaTr(LegendeAffichee ? "FicRubriMasquerLegende" : "FicRubriMontrerLegende"));
}

void TFicheCoursActualisee::BasculerLegende() {
  // The flag changes before the legend is hidden, so a closing notice caused by that finds it
  // already false in LegendeFermee.
  LegendeAffichee = !LegendeAffichee;
  AfficherBoutonLegende();
  if (LegendeAffichee) {
    if (MontrerLegende) MontrerLegende(this, frameGeometry());
  } else {
    if (MasquerLegende) MasquerLegende();
  }
}

void TFicheCoursActualisee::LegendeFermee() {
  // When the legend closes along with the card, the user's choice is kept and showEvent opens it
  // again. Only a legend closed by itself switches the button off.
  if (LegendeSuitCarte || !LegendeAffichee) return;
  LegendeAffichee = false;
  AfficherBoutonLegende();
}

void TFicheCoursActualisee::ChangerConfiguration() {
  if (!ConfigurerFiche || !ConfigurerFiche()) return;
  // The button looks pressed while the rebuild runs; a cancelled configuration changes nothing.
  BtnConfig->SetDown(true);
  Reconstruire();
  BtnConfig->SetDown(false);
}

// The position is in screen coordinates and is mapped into each candidate grid. Context 1 accepts
// a drop on the week grid and context 2 on the weekly planning; the card hides before the resource
// is shown there. False means that the drop was not taken.
bool TFicheCoursActualisee::DeposerRessourceCadre(std::uint8_t genre, std::uint32_t ressource, const QPoint& ecran) {
  const auto sous = [&ecran](QWidget* grille) {
    return grille != nullptr && grille->isVisible() && grille->rect().contains(grille->mapFromGlobal(ecran));
  };
  TFicheGrilleZokSemaine* semaine = FicheGrilleZokSemaine();
  TFicheGrillePlanningHebdomadaire* planning = FicheGrillePlanningHebdomadaire();
  if (ContexteFiche == 1 && semaine != nullptr && sous(semaine->Grille)) {
    Masquer();
    semaine->AfficherRessource(genre, ressource);
    return true;
  }
  if (ContexteFiche == 2 && planning != nullptr && sous(planning->Grille)) {
    Masquer();
    planning->AfficherRessource(genre, ressource);
    return true;
  }
  return false;
}

void TFicheCoursActualisee::SubstitutModifie(std::uint32_t cours, const TypeDomaineHebdomadaire&) {
  // The substitute just changed becomes the current course, so the queued rebuild highlights its
  // frame.
  CoursCourant = cours;
  DemanderActualisation();
}

// The present frames are laid out at once; the new data appears with the queued rebuild.
void TFicheCoursActualisee::CoursNormalModifie(std::uint32_t, const TypeDomaineHebdomadaire&) { Disposer(); DemanderActualisation(); }

void TFicheCoursActualisee::CoursRemplace(std::uint32_t ancien, std::uint32_t nouveau) {
  // Only a replacement of the current course matters. If the new one is not a substitute, or there
  // is no base, the normal course becomes current; the highlight changes at the next rebuild.
  if (ancien != CoursCourant) return;
  CoursCourant = BaseCarte != nullptr && TSubstituts::EstSubstitut(TCours::GetStatut(BaseCarte, nouveau)) ? nouveau
                                                                                                          : CoursNormal;
}

void TFicheCoursActualisee::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  if (!ImageGrip.isNull()) p.drawImage(QPoint(Grip.Left, Grip.Top), ImageGrip);
  p.setPen(QColor(0x80, 0x80, 0x80));
  // Same rectangles and radius as the mask set in Disposer, less one pixel so that the line falls
  // inside it. The two must change together or the border will be cut.
  if (Couture == 0) {
    p.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 8, 8);
  } else {
    p.drawRoundedRect(QRect(0, 0, Couture, height()).adjusted(0, 0, -1, -1), 8, 8);
    p.drawRoundedRect(QRect(Couture + fcaEcart, 0, width() - Couture - fcaEcart, height()).adjusted(0, 0, -1, -1), 8, 8);
  }
}

void TFicheCoursActualisee::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // The result of the subscription is kept, so a card shown without a layer, or refused by it,
  // tries again at the next showing and a subscribed one is not added twice.
  if (!Abonne)
    if (TEmploiDuTempsParSemaine* c = Couche()) Abonne = c->AjouterAbonne(this);
  if (LegendeAffichee && BtnLegende->isVisibleTo(this) && MontrerLegende) MontrerLegende(this, frameGeometry());
}

void TFicheCoursActualisee::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // Marks the hiding of the legend as caused by the card, so LegendeAffichee survives until the
  // card is shown again.
  LegendeSuitCarte = true;
  if (MasquerLegende) MasquerLegende();
  LegendeSuitCarte = false;
  if (Abonne)
    if (TEmploiDuTempsParSemaine* c = Couche()) (void)c->RetirerAbonne(this);
  // Cleared even when no layer was found, so that the next showing subscribes afresh.
  Abonne = false;
}

void TFicheCoursActualisee::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) Masquer();
  else QWidget::keyPressEvent(e);
}

QRect TFicheCoursActualisee::ZoneGrip() const { return VersQRect(Grip); }

int TFicheCoursActualisee::CodeHit(const QPoint& p) const { return CodeHitFicheCours(p.x(), p.y(), height(), Grip); }

void TFicheCoursActualisee::mousePressEvent(QMouseEvent* e) {
  // The grab point is stored for any button, before the tests, because mouseMoveEvent needs it to
  // drag the card.
  Prise = e->globalPosition().toPoint() - frameGeometry().topLeft();
  if (e->button() != Qt::LeftButton) return;
  const int code = CodeHit(e->position().toPoint());
  // Outside the resize zones the press is left to mouseMoveEvent. In a zone the window system
  // takes over the resize, and the new height comes back through resizeEvent.
  if (code == HitFicheDefaut) return;
  if (QWindow* w = windowHandle())
    (void)w->startSystemResize(code == HitFicheBas ? Qt::BottomEdge : Qt::TopEdge);
}

void TFicheCoursActualisee::resizeEvent(QResizeEvent* e) {
  // Three cases are ignored below: the layout's own resize, a change of width alone, and the first
  // event, whose old height is not positive. Otherwise the height is kept for later layouts: going
  // from 330 to 400 offers each frame 70 pixels more.
  QWidget::resizeEvent(e);
  // A height given by the user: the frames share it.
  if (EnDisposition || e->size().height() == e->oldSize().height() || e->oldSize().height() <= 0) return;
  HauteurCarte = e->size().height();
  Disposer();
}

void TFicheCoursActualisee::mouseMoveEvent(QMouseEvent* e) {
  // Keeps the grabbed point under the pointer: grabbed at (40, 10), with the pointer now at (500,
  // 300), the card moves to (460, 290).
  if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - Prise);
}

}  // namespace brevanor
