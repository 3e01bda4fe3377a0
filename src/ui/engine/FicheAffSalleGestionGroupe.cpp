/*
 * Shows and edits the rooms of a room group: a display with five lists, their buttons and arrows,
 * drag and drop and a bubble of reasons, plus the program's answers its model needs. Control
 * events go through Transmettre, which runs a method of ModeleFiche and then calls Afficher to
 * copy the whole model state back to the controls, so the controls hold no state of their own to
 * rely on. Synchronisation marks that copy so that selections set by the code aren't taken for the
 * user's. Dessiner must have built the controls before Afficher or the layout runs; the arrows
 * come later, in Entrer. Cell contents are asked of the model at paint time.
 */
#include "ui/engine/FicheAffSalleGestionGroupe.h"

#include <QComboBox>
#include <QCursor>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <limits>
#include <set>

#include "core/services/Qo.h"
#include "engine/rooms/GestionGroupeSalles.h"
#include "engine/rooms/SourceRepartitionSalles.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/people/Salles.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/DureesKit.h"
#include "ui/kit/Glisser.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/MessagesOptions.h"

namespace brevanor {

namespace {

// Key of this window's stored settings; reading and writing must both use it or the stored choice
// is lost.
constexpr std::string_view gestionFicheClasse = "TFicheAffSalleGestionGroupe";
// The designed sizes.
constexpr int gestionFicheHauteurTitre = 22, gestionFicheHauteurBouton = 25, gestionFicheLargeurGenerer = 140;
// DisposerFenetre adds these widths from left to right to place the panels, so a change here moves
// all that stands to its right.
constexpr int gestionFicheLargeurDuGroupe = 184, gestionFicheLargeurBoutons = 34, gestionFicheLargeurTotales = 226;
constexpr int gestionFicheLargeurIndispos = 210, gestionFicheLargeurPriorite = 204, gestionFicheHauteurDisponibles = 26;
constexpr int gestionFicheHauteurLibelle = 16, gestionFicheDelaiBulle = 500, gestionFicheCurseurRaison = 24;
// Compared with the column name under the mouse, so it must stay the name of the last column in
// gestionFicheColonnesIndispos.
constexpr const char* gestionFicheColonneRaison = "4";
// Colours (0x00BBGGRR): the ghost refused and accepted, the placeholder rows, the texts.
constexpr TColor gestionFicheRouge = 0x0000FF, gestionFicheVert = 0x00A000, gestionFicheNoir = 0x000000;

QString gestionFicheTexte(const std::string& t) { return QString::fromStdString(t); }

// The columns of each list, by the model's list number: name and width.
struct TColonneGestionFiche {
  // The name also carries the column number: CreerListe takes its first character minus '0', so
  // "3" gives 3. A name must therefore stay a single digit; "10" would give column 1.
  const char* Nom;
  int Largeur;
};
// The columns should fit the panel's width: here 136 + 30 + 47 = 213 out of 226, and for the
// unavailable rooms 90 + 30 + 47 + 30 = 197 out of 210.
constexpr TColonneGestionFiche gestionFicheColonnesSalles[] = {{"1", 136}, {"2", 30}, {"3", 47}};
constexpr TColonneGestionFiche gestionFicheColonnesIndispos[] = {{"1", 90}, {"2", 30}, {"3", 47}, {"4", 30}};
constexpr TColonneGestionFiche gestionFicheColonnesDuGroupe[] = {{"1", 174}};
constexpr TColonneGestionFiche gestionFicheColonnesPriorite[] = {{"1", 180}};
// The free and the partly occupied rooms share the default columns. The spans point to constants
// that live as long as the program, so the result can be kept.
std::span<const TColonneGestionFiche> gestionFicheColonnes(std::uint8_t liste) {
  switch (liste) {
    case LGS_SallesIndisponibles: return gestionFicheColonnesIndispos;
    case LGS_SallesDuGroupe: return gestionFicheColonnesDuGroupe;
    case LGS_Priorite: return gestionFicheColonnesPriorite;
    default: return gestionFicheColonnesSalles;
  }
}

// A null image leaves the button bare; the one for the unavailable rooms is created so because
// Afficher loads its image from the model's state.
TBVFlatBoutonImage* gestionFicheFleche(QWidget* parent, const char* nom, const char* image) {
  auto* b = new TBVFlatBoutonImage(parent);
  b->setObjectName(nom);
  if (image != nullptr) b->ChargerImageBouton(image);
  b->resize(15, 15);  // one frame of the five of its strip
  return b;
}

}  // namespace

// --- The program's answers -------------------------------------------------------------------

// The waiting window's gauge and interruption button as the distributor sees them.
class TApplicationGestionGroupeProgramme::TPatience : public IPatienceRepartition {
 public:
  explicit TPatience(TRef<IProgression> p) : Progression(std::move(p)) {}
  // Destroying the object is what hides the waiting window, so resetting Patience is enough to
  // close it.
  ~TPatience() override {
    if (Progression) Progression->Masquer();
  }
  // The maximum is raised to at least 1 and the position held between 0 and it, which also keeps
  // both conversions to unsigned from seeing a negative number. Demarrer(5, 0) gives a maximum of
  // 1 and a value of 1.
  void Demarrer(std::int32_t position, std::int32_t maximum) override {
    Progression->SetValeurMin(0);
    Progression->SetValeurMax(static_cast<std::uint32_t>(std::max(maximum, 1)));
    Progression->SetValeur(static_cast<std::uint32_t>(std::clamp(position, 0, std::max(maximum, 1))));
  }
  void Avancer() override { Progression->Avancer(1); }
  bool InterruptionDemandee() override { return Progression->EstInterrompu(); }
  TRef<IProgression> Progression;
};

TApplicationGestionGroupeProgramme::TApplicationGestionGroupeProgramme(TApplicationClientServeur& application,
                                                                       TContexteApplication& contexte,
                                                                       std::int32_t numeroBase)
    : TApplicationCalculSur(application, contexte, numeroBase) {}

// Defined here because TPatience is complete only in this file, and destroying Patience needs its
// full definition.
TApplicationGestionGroupeProgramme::~TApplicationGestionGroupeProgramme() = default;

// Gives a number only when exactly one element is selected in the current display and it stands
// for a room; 0 means no usable room, several selected rooms included.
std::uint32_t TApplicationGestionGroupeProgramme::SalleSelectionnee() {
  const std::uint8_t genreAffichage = GenreAffichageCourant();
  // The genre is used as an index just below, so one out of range has to leave here.
  if (genreAffichage >= NombreGenresAffichage) return 0;
  const TypeInfosListe& infos = SelectionsParGenre()[genreAffichage];
  if (infos.Selection.Nombre() != 1) return 0;
  // The element's own number and the display's resource genre are the starting values. A display
  // that sets RessourceDElement can replace both, or answer false when the element has no
  // resource; the second resource is received but ignored.
  std::uint32_t numero = infos.Selection.Elements()[0], second = 0;
  std::uint8_t genre = GenreRessourceDAffichage(genreAffichage), secondGenre = 0;
  if (infos.RessourceDElement && !infos.RessourceDElement(infos.Selection.Elements()[0], numero, genre, second, secondGenre))
    return 0;
  return genre == GenreSalle ? numero : 0;
}

std::uint32_t TApplicationGestionGroupeProgramme::PeriodeActive() {
  return DomaineAffiche(Services.Contexte, Services.Numero).PeriodeCourante;
}

TypeDomaineHebdomadaire TApplicationGestionGroupeProgramme::SemainesPeriodeActive() {
  return DomaineAffiche(Services.Contexte, Services.Numero).Domaine;
}

std::string TApplicationGestionGroupeProgramme::TitreAffichage(std::uint32_t salle) {
  return TAccesSalles::GetNom(Base(), salle);
}

std::string TApplicationGestionGroupeProgramme::LibelleRessource(std::uint32_t salle) {
  return TAccesSalles::GetNom(Base(), salle);
}

void TApplicationGestionGroupeProgramme::MarquerSalleExtraite(std::uint32_t salle, bool extraite) {
  // A room gone in between keeps nothing.
  if (TNetBase* base = Base()) (void)SetExtraitSalle(base, salle, extraite);
}

// Adds the durations of the room's placed courses, each counted once whatever its number of
// relations or weeks: a course of 4 steps tied to the room by two relations adds 4, not 8.
std::string TApplicationGestionGroupeProgramme::DureeCoursSalle(std::uint32_t salle) {
  TNetBase* base = Base();
  if (base == nullptr) return {};
  // The room's relations on the active period, through the relations' index: each placed
  // course counted once.
  const TypeDomaineHebdomadaire semaines = SemainesPeriodeActive();
  std::set<std::uint32_t> vus;
  std::int64_t pas = 0;
  for (std::uint32_t relation : TRelationCoursRessource::RelationsDeRessourceSurDomaine(base, GenreSalle, salle, semaines)) {
    TypeRelationCoursRessource r;
    TypeCours c;
    // The order of the tests matters: r.Cours is valid only once the relation is read, and the
    // insertion both looks for the course and records it. A course already seen is dropped before
    // its record is read again.
    if (!TRelationCoursRessource::Lire(base, relation, r) || !vus.insert(r.Cours).second || !TCours::Lire(base, r.Cours, c))
      continue;
    // The state test relies on the order of the constants from EC_Impose to EC_Pose, both
    // included. The course must also have at least one week in common with the active period.
    if (c.Etat >= EC_Impose && c.Etat <= EC_Pose && !(c.DomaineCours & semaines).EstVide()) pas += c.Duree;
  }
  // The sum is kept on 64 bits and capped here, since the formatter takes an int.
  const int total = static_cast<int>(std::min<std::int64_t>(pas, std::numeric_limits<int>::max()));
  // Without the kit's duration settings the raw number of steps is returned as text.
  if (TContexteKit* k = ContexteKit(); k != nullptr && k->Durees != nullptr)
    return DureesKit().FormaterNombreDePas(total).toStdString();
  return std::to_string(total);
}

bool TApplicationGestionGroupeProgramme::SallesIndisponiblesAffichees() {
  // The setting holds the address of valeur, so the variable must live until the read is done;
  // anything but 0 means shown.
  std::int32_t valeur = 0;
  const TReglageFenetre reglage{"SallesIndisponibles", &valeur, 1};
  LireReglagesFenetre(gestionFicheClasse, {&reglage, 1});
  return valeur != 0;
}

void TApplicationGestionGroupeProgramme::AfficherSallesIndisponibles(bool afficher) {
  // Stored as 1 or 0 under the same name that SallesIndisponiblesAffichees reads.
  std::int32_t valeur = afficher ? 1 : 0;
  const TReglageFenetre reglage{"SallesIndisponibles", &valeur, 1};
  EcrireReglagesFenetre(gestionFicheClasse, {&reglage, 1});
}

IPatienceRepartition* TApplicationGestionGroupeProgramme::AfficherAttente(const std::string& titre,
                                                                          const std::string& texte) {
  // The former window is hidden before a new one is created, so two are not held at once. The
  // pointer returned belongs to Patience and is valid only until MasquerAttente or the next call;
  // it is null when no window could be created.
  Patience.reset();
  TRef<IProgression> p =
      CreerPatience(nullptr, nullptr, Option(BVPOAvecInterruption) | Option(BVPOPourcentageProgression),
                    gestionFicheTexte(texte));
  if (!p) return nullptr;
  p->SetTexteInfoProgression(gestionFicheTexte(titre));
  p->Afficher();
  Patience = std::make_unique<TPatience>(std::move(p));
  return Patience.get();
}

void TApplicationGestionGroupeProgramme::MasquerAttente() { Patience.reset(); }

// --- The ghost -------------------------------------------------------------------------------

TObjetFantome::TObjetFantome(QWidget* parent) : TZoKPanel(parent) {
  // The ghost starts hidden and in the refused colour; dragging over a list then sets its colour,
  // place and visibility.
  resize(80, 20);
  Color = gestionFicheRouge;
  BevelOuter = bvNone;
  hide();
}

void TObjetFantome::Accepter(bool accepte) { SetColor(accepte ? gestionFicheVert : gestionFicheRouge); }

void TObjetFantome::paintEvent(QPaintEvent* e) {
  // The panel is painted first, as its background would otherwise cover the text.
  TZoKPanel::paintEvent(e);
  QPainter p(this);
  p.setFont(font());
  const QRect client = rect();
  // Centred on one line; left-aligned within 3 pixels when wider than the panel.
  const bool large = p.fontMetrics().horizontalAdvance(Caption) > client.width();
  const QRect zone = large ? client.adjusted(3, 0, 0, 0) : client;
  p.drawText(zone, Qt::TextSingleLine | Qt::AlignVCenter | (large ? Qt::AlignLeft : Qt::AlignHCenter), Caption);
}

// --- The display ------------------------------------------------------------------------------

TFicheAffSalleGestionGroupe::TFicheAffSalleGestionGroupe(TContexteApplication& contexte,
                                                         IApplicationGestionGroupe& application,
                                                         IRepartitionGestionGroupe& repartition, TBVbsSkinData* skin,
                                                         QWidget* parent)
    : TFormAffichageZOK(parent), Contexte(contexte), Application(application),
      ModeleFiche(contexte, application, repartition), Skin(skin) {
  Dessiner();
}

TFicheAffSalleGestionGroupe::~TFicheAffSalleGestionGroupe() {
  // The handler captures this window, so it is removed before the members go. The bubble is
  // created without a parent, hence no Qt parent would delete it.
  TimerInfosSallesIndispos.OnTimer = nullptr;
  BulleRaisons.reset();
}

// Builds one of the five lists and ties its events to numero, the index used in Listes and in the
// model's NombreLignes and Selections. The handlers look the list up in Listes, so the number must
// be unique and within its range.
TBVSkinListe* TFicheAffSalleGestionGroupe::CreerListe(QWidget* parent, const char* nom, std::uint8_t numero) {
  auto* l = CreerControleNomme<TBVSkinListe>(parent, nom, {0, 0, 100, 100});
  l->SetFixedRows(1);
  l->SetRowCount(1);
  l->SupprimerColonnes();
  for (const TColonneGestionFiche& c : gestionFicheColonnes(numero)) {
    const std::uint8_t colonne = static_cast<std::uint8_t>(c.Nom[0] - '0');
    l->AjouterColonne(c.Nom, c.Largeur, {}, {},
                      [this, numero, colonne](TZoKCustomList*, int, int ligne, TListZoKDrawState etat, TRect& r) {
                        PeindreCellule(numero, colonne, ligne, etat, r);
                      });
  }
  l->SurSelection = [this, numero](QWidget*) { SurSelection(numero); };
  l->OnDblClick = [this, numero](QWidget*) {
    // A double click is ignored while Afficher is filling the lists.
    if (!Synchronisation) Transmettre([&] { ModeleFiche.DoubleCliquer(numero); });
  };
  l->OnMouseDown = [this, numero](QWidget*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    SurAppui(numero, b, x, y);
  };
  l->OnMouseMove = [this, numero](QWidget*, Qt::KeyboardModifiers, int x, int y) { SurMouvement(numero, x, y); };
  l->OnMouseUp = [this, numero](QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    if (numero == LGS_SallesIndisponibles) FermerBulle();
  };
  l->OnMouseLeave = [this, numero](QWidget*) {
    if (numero == LGS_SallesIndisponibles) FermerBulle();
  };
  l->OnDragOver = [this, numero](QWidget*, QWidget* source, int x, int y, TDragState, bool& accepte) {
    // A source that isn't one of the lists gives -1 and is refused before the cast, which would
    // otherwise turn it into list 255.
    const int depuis = NumeroListe(source);
    accepte = depuis >= 0 && ModeleFiche.DepotAccepte(static_cast<std::uint8_t>(depuis), numero);
    Fantome->Accepter(accepte);
    // The mouse position is relative to the inner list and the ghost is a child of the main panel,
    // hence the mapping. The shift of 2 pixels keeps the ghost's corner off the pointer: a mouse
    // at (100, 50) puts it at (102, 52).
    const QPoint p = Listes[numero]->ListeInterne()->mapTo(PanelSalleGestionGroupe, QPoint(x, y));
    Fantome->move(p + QPoint(2, 2));
    Fantome->show();
    Fantome->raise();
  };
  l->OnEndDrag = [this, numero](QWidget*, QWidget* cible, int x, int y) { SurFinGlisser(numero, cible, x, y); };
  Listes[numero] = l;
  return l;
}

// Builds the controls once, from the constructor. The model is created first because the captions
// come from its Libelles, and Afficher comes last because it uses nearly all the controls without
// testing them.
void TFicheAffSalleGestionGroupe::Dessiner() {
  setObjectName("FicheAffSalleGestionGroupe");
  TModeleGestionGroupeSalles& m = ModeleFiche;
  m.Creer();
  const auto libelle = [&m](std::string_view nom) { return gestionFicheTexte(m.Libelles[std::string(nom)]); };

  PanelSalleGestionGroupe = CreerControleNomme<TBVSkinPanel>(this, "PanelSalleGestionGroupe", rect());
  PanelSalleGestionGroupe->SetBevelOuter(bvNone);
  PanelSalleGestionGroupe->OnPreResize = [this] { Disposer(); };
  LabelDoitSelectionnerGroupeSalle = CreerLibelleFiche(PanelSalleGestionGroupe, "LabelDoitSelectionnerGroupeSalle", {});
  LabelDoitSelectionnerGroupeSalle->SetCaption(libelle("LabelDoitSelectionnerGroupeSalle"));
  LabelDoitSelectionnerGroupeSalle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  PanelFenetreSalleGestionGroupe =
      CreerControleNomme<TBVSkinPanel>(PanelSalleGestionGroupe, "PanelFenetreSalleGestionGroupe", {});
  PanelFenetreSalleGestionGroupe->SetBevelOuter(bvNone);
  PanelFenetreSalleGestionGroupe->OnPreResize = [this] { DisposerFenetre(); };
  QWidget* f = PanelFenetreSalleGestionGroupe;

  PanelNomGroupe = CreerControleNomme<TBVSkinPanelTitre>(f, "PanelNomGroupe", {0, 0, 100, gestionFicheHauteurTitre});
  BtnGenerer = CreerControleNomme<TBVbsSkinButton>(f, "BtnGenerer",
                                                   {0, 0, gestionFicheLargeurGenerer, gestionFicheHauteurBouton});
  BtnGenerer->SetCaption(libelle("BtnGenerer"));
  BtnGenerer->OnClick = [this](QWidget*) { Transmettre([&] { ModeleFiche.CliquerRepartir(); }); };
  CheckBoxCoursExtraits = CreerControleNomme<TBVSkinCheckBox>(f, "CheckBoxCoursExtraits", {0, 0, 200, 17});
  CheckBoxCoursExtraits->SetCaption(libelle("CheckBoxCoursExtraits"));
  CheckBoxCoursExtraits->OnClick = [this](QWidget*) {
    Transmettre([&] { ModeleFiche.CliquerCoursExtraits(CheckBoxCoursExtraits->Checked()); });
  };

  PanelScrollBox = CreerControleNomme<TBVSkinPanel>(f, "PanelScrollBox", {});
  PanelScrollBox->SetBevelOuter(bvNone);
  ScrollBox = CreerControleNomme<TBVbsSkinScrollBox>(PanelScrollBox, "ScrollBox", {});
  ScrollBox->setFrameShape(QFrame::NoFrame);
  // The box's own bars are hidden and ScrollBarH does the scrolling; a hidden Qt bar still moves
  // the content when its value is set.
  ScrollBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* contenu = new QWidget;
  contenu->setObjectName("ContenuScrollBox");
  ScrollBox->setWidget(contenu);
  ScrollBarH = CreerControleNomme<TBVbsSkinScrollBar>(PanelScrollBox, "ScrollBarH", {0, 0, 100, 17});
  ScrollBarH->OnChange = [this](QWidget*) { ScrollBox->horizontalScrollBar()->setValue(ScrollBarH->Position()); };

  GroupBoxChoixSallesDuGroupe = CreerControleNomme<TBVSkinGroupBox>(contenu, "GroupBoxChoixSallesDuGroupe", {});
  GroupBoxChoixSallesDuGroupe->SetCaption(libelle("GroupBoxChoixSallesDuGroupe"));
  QWidget* g = GroupBoxChoixSallesDuGroupe;
  ZoKPanelDisponibles = CreerControleNomme<TBVSkinPanelTitre>(g, "ZoKPanelDisponibles", {0, 0, 100, gestionFicheHauteurDisponibles});
  ZoKPanelDisponibles->SetCaption(libelle("ZoKPanelDisponibles"));
  CheckBoxSallesExtraites = CreerControleNomme<TBVSkinCheckBox>(ZoKPanelDisponibles, "CheckBoxSallesExtraites", {0, 0, 190, 17});
  CheckBoxSallesExtraites->SetCaption(libelle("CheckBoxSallesExtraites"));
  CheckBoxSallesExtraites->SetTransparent(true);
  CheckBoxSallesExtraites->OnClick = [this](QWidget*) {
    Transmettre([&] { ModeleFiche.CliquerSallesExtraites(CheckBoxSallesExtraites->Checked()); });
  };
  BtnAffichageSalleIndispo = gestionFicheFleche(ZoKPanelDisponibles, "BtnAffichageSalleIndispo", nullptr);
  BtnAffichageSalleIndispo->OnClick = [this] { Transmettre([&] { ModeleFiche.CliquerAffichageIndisponibles(); }); };

  // Builds a panel with its title and list, and returns the last two through references to the
  // members. DisposerFenetre later finds them by type among the panel's direct children.
  const auto panneauListe = [&](const char* nomPanneau, const char* nomTitre, const char* nomListe, std::uint8_t numero,
                                TBVLabel*& titre, TBVSkinListe*& liste) {
    auto* p = CreerControleNomme<TBVSkinPanel>(g, nomPanneau, {});
    p->SetBevelOuter(bvNone);
    titre = CreerLibelleFiche(p, nomTitre, {0, 0, 100, gestionFicheHauteurLibelle});
    titre->SetCaption(libelle(nomTitre));
    const std::string bulle = std::string(nomTitre) + ".Hint";
    // The tooltip is optional: its presence is tested first, so a title without a hint gets none.
    if (m.Libelles.count(bulle) != 0) titre->setToolTip(libelle(bulle));
    liste = CreerListe(p, nomListe, numero);
    return p;
  };
  PanelSallesTotales = panneauListe("PanelSallesTotales", "LabelTitreSallesTotales", "ListeSallesTotales",
                                    LGS_SallesTotales, LabelTitreSallesTotales, ListeSallesTotales);
  PanelSallesPartielles = panneauListe("PanelSallesPartielles", "LabelTitreSallePartielle", "ListeSallesPartielles",
                                       LGS_SallesPartielles, LabelTitreSallePartielle, ListeSallesPartielles);
  PanelSallesIndispos = panneauListe("PanelSallesIndispos", "LabelTitreSallesIndisponibles", "ListeSallesIndisponibles",
                                     LGS_SallesIndisponibles, LabelTitreSallesIndisponibles, ListeSallesIndisponibles);
  PanelSallesDuGroupe = CreerControleNomme<TBVSkinPanel>(g, "PanelSallesDuGroupe", {});
  PanelSallesDuGroupe->SetBevelOuter(bvNone);
  LabelSallesDuGroupe =
      CreerControleNomme<TBVSkinPanelTitre>(PanelSallesDuGroupe, "LabelSallesDuGroupe", {0, 0, 100, gestionFicheHauteurTitre});
  ListeSallesDuGroupe = CreerListe(PanelSallesDuGroupe, "ListeSallesDuGroupe", LGS_SallesDuGroupe);
  const auto bouton = [&](const char* nom, auto evenement) {
    auto* b = CreerControleNomme<TBVbsSkinButton>(g, nom, {0, 0, 28, gestionFicheHauteurBouton});
    // The skin's size is switched off before the resize so that the 28 pixels hold.
    b->UseSkinSize = false;
    b->resize(28, gestionFicheHauteurBouton);
    b->SetCaption(libelle(nom));
    // The method pointer is captured by value, since the parameter is gone when the click comes.
    b->OnClick = [this, evenement](QWidget*) { Transmettre([&] { (ModeleFiche.*evenement)(); }); };
    return b;
  };
  BtnAjouterSalleTotale = bouton("BtnAjouterSalleTotale", &TModeleGestionGroupeSalles::CliquerAjouterTotale);
  BtnAjouterSallePartielle = bouton("BtnAjouterSallePartielle", &TModeleGestionGroupeSalles::CliquerAjouterPartielle);
  BtnSupprimerSalleTotale = bouton("BtnSupprimerSalleTotale", &TModeleGestionGroupeSalles::CliquerRetirer);

  GroupBoxResterMemeSalle = CreerControleNomme<TBVSkinGroupBox>(contenu, "GroupBoxResterMemeSalle", {});
  GroupBoxResterMemeSalle->SetCaption(libelle("GroupBoxResterMemeSalle"));
  ComboBoxPriorite = CreerControleNomme<TBVbsSkinComboBox>(GroupBoxResterMemeSalle, "ComboBoxPriorite", {0, 0, 130, 21});
  // The order of the two items is the numbering of IndexPriorite: the first is 0, the second 1.
  ComboBoxPriorite->addItem(libelle("ComboBoxPriorite0"));
  ComboBoxPriorite->addItem(libelle("ComboBoxPriorite1"));
  ComboBoxPriorite->setCurrentIndex(m.IndexPriorite);
  // Qt emits activated only for a choice by the user, so the setCurrentIndex in Afficher doesn't
  // come back here as an event.
  QObject::connect(ComboBoxPriorite, QOverload<int>::of(&QComboBox::activated), ComboBoxPriorite, [this](int index) {
    ProtegerGestionnaire([&] { Transmettre([&] { ModeleFiche.ChoisirPriorite(index); }); });
  });
  ListePriorite = CreerListe(GroupBoxResterMemeSalle, "ListePriorite", LGS_Priorite);

  // The timer is set up but stays off; Afficher starts it when the model sets MinuterieBulle.
  TimerInfosSallesIndispos.SetEnabled(false);
  TimerInfosSallesIndispos.SetInterval(gestionFicheDelaiBulle);
  TimerInfosSallesIndispos.OnTimer = [this] { ProtegerGestionnaire([this] { OuvrirBulle(); }); };

  Fantome = new TObjetFantome(PanelSalleGestionGroupe);
  Fantome->setObjectName("Fantome");
  QFont police = PoliceKit("Arial", EtatAffichages().Application && EtatAffichages().Application->GrandesPolices() ? 8 : 7);
  police.setBold(true);
  Fantome->setFont(police);
  Afficher();
}

// The arrows are created at the first entry only; the null test keeps later entries from adding a
// second set. They need Dessiner's title panel and priority box as parents.
void TFicheAffSalleGestionGroupe::Entrer() {
  // The arrows of the group list's title and of the priority list.
  if (BtnUpPrioriteSalle == nullptr) {
    BtnUpPrioriteSalle = gestionFicheFleche(LabelSallesDuGroupe, "BtnUpPrioriteSalle", "FlecheVersLeHautPourListe");
    BtnDownPrioriteSalle = gestionFicheFleche(LabelSallesDuGroupe, "BtnDownPrioriteSalle", "FlecheVersLeBasPourListe");
    BtnUpPrioriteProf = gestionFicheFleche(GroupBoxResterMemeSalle, "BtnUpPrioriteProf", "FlecheVersLeHautPourListe");
    BtnDownPrioriteProf = gestionFicheFleche(GroupBoxResterMemeSalle, "BtnDownPrioriteProf", "FlecheVersLeBasPourListe");
    // For each arrow, the list it acts on and whether it moves upwards.
    const std::pair<TBVFlatBoutonImage*, std::pair<std::uint8_t, bool>> fleches[] = {
        {BtnUpPrioriteSalle, {LGS_SallesDuGroupe, true}},
        {BtnDownPrioriteSalle, {LGS_SallesDuGroupe, false}},
        {BtnUpPrioriteProf, {LGS_Priorite, true}},
        {BtnDownPrioriteProf, {LGS_Priorite, false}}};
    for (const auto& [b, cible] : fleches)
      if (b != nullptr)
        b->OnClick = [this, liste = cible.first, haut = cible.second] {
          Transmettre([&] { ModeleFiche.CliquerFleche(liste, haut); });
        };
  }
  Transmettre([&] { ModeleFiche.Entrer(); });
}

// The model leaves first; FermerBulle then refreshes the controls only if a bubble was waiting or
// open.
void TFicheAffSalleGestionGroupe::Sortir() {
  ModeleFiche.Sortir();
  FermerBulle();
}

// The option is ignored: the model is brought up to date in full.
void TFicheAffSalleGestionGroupe::Actualiser(std::uint8_t) {
  Transmettre([&] { ModeleFiche.Actualiser(); });
}

void TFicheAffSalleGestionGroupe::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  // Only the width is asked for; the height keeps the value the caller gave.
  taille.setWidth(TailleNecessaireGestionGroupe(disposition.NiveauLargeur));
}

// Accepts a list or its inner widget, as drag events may name either, and gives -1 for any other
// widget.
int TFicheAffSalleGestionGroupe::NumeroListe(const QWidget* liste) const {
  for (std::size_t i = 0; i < Listes.size(); ++i)
    if (Listes[i] != nullptr && (Listes[i] == liste || Listes[i]->ListeInterne() == liste)) return static_cast<int>(i);
  return -1;
}

template <class F>
void TFicheAffSalleGestionGroupe::Transmettre(F&& evenement) {
  // The event must come first, since Afficher shows what it left in the model. An exception in the
  // event skips the display.
  evenement();
  Afficher();
}

// Copies the model to the controls and can be called at any time after Dessiner. It writes no user
// data back to the model, so repeating it changes nothing there.
void TFicheAffSalleGestionGroupe::Afficher() {
  TModeleGestionGroupeSalles& m = ModeleFiche;
  LabelDoitSelectionnerGroupeSalle->setVisible(!m.FenetreVisible);
  PanelFenetreSalleGestionGroupe->setVisible(m.FenetreVisible);
  PanelNomGroupe->SetCaption(gestionFicheTexte(m.TitreGroupe));
  LabelSallesDuGroupe->SetCaption(gestionFicheTexte(m.TitreSallesDuGroupe));
  CheckBoxCoursExtraits->SetCoche(m.CoursExtraits);
  DefinirActivation(CheckBoxCoursExtraits, m.CoursExtraitsActif);
  CheckBoxSallesExtraites->SetCoche(m.SallesExtraites);
  if (ComboBoxPriorite->currentIndex() != m.IndexPriorite) ComboBoxPriorite->setCurrentIndex(m.IndexPriorite);
  // The image is loaded again only when its name has changed, as this method runs after each
  // event.
  if (ImageIndispo != m.ImageBoutonIndispo) {
    ImageIndispo = m.ImageBoutonIndispo;
    BtnAffichageSalleIndispo->ChargerImageBouton(ImageIndispo);
  }
  BtnAffichageSalleIndispo->setToolTip(gestionFicheTexte(m.BulleBoutonIndispo));
  DefinirActivation(BtnGenerer, m.Boutons.Generer);
  DefinirActivation(BtnSupprimerSalleTotale, m.Boutons.Retirer);
  DefinirActivation(BtnAjouterSalleTotale, m.Boutons.AjouterTotale);
  DefinirActivation(BtnAjouterSallePartielle, m.Boutons.AjouterPartielle);
  // These four are still null at the first display, before Entrer has created them.
  const std::pair<TBVFlatBoutonImage*, bool> fleches[] = {{BtnUpPrioriteSalle, m.FlecheHautSalles},
                                                          {BtnDownPrioriteSalle, m.FlecheBasSalles},
                                                          {BtnUpPrioriteProf, m.FlecheHautPriorites},
                                                          {BtnDownPrioriteProf, m.FlechesBasPriorites}};
  for (const auto& [b, actif] : fleches)
    if (b != nullptr) DefinirActivation(b, actif);
  Fantome->Caption = gestionFicheTexte(m.TexteFantome);
  // The lists: their rows and the model's selections, without reacting to them.
  Synchronisation = true;
  for (std::uint8_t n = 0; n < NombreListesGestionGroupe; ++n) {
    TBVSkinListe* l = Listes[n];
    const int fixes = l->FixedRows();
    // The title row is added to the model's lines: 3 lines make 4 rows. The count is set only when
    // it differs.
    if (l->RowCount() != fixes + m.NombreLignes[n]) l->SetRowCount(fixes + m.NombreLignes[n]);
    const std::vector<bool>& s = m.Selections[n];
    // The list numbers its selected rows from 1.
    for (int ligne = 0; ligne < m.NombreLignes[n]; ++ligne) {
      // Selections may be shorter than the number of lines; the lines beyond its end count as not
      // selected.
      const bool voulu = static_cast<std::size_t>(ligne) < s.size() && s[static_cast<std::size_t>(ligne)];
      if (voulu != l->ListeInterne()->LigneEstSelectionnee(ligne + 1)) {
        if (voulu) l->SelectionnerLigne(ligne + 1);
        else l->DeselectionnerLigne(ligne + 1);
      }
    }
    // A repaint is needed even when the row count is unchanged, because the cells' texts come from
    // the model and may differ.
    l->Invalidate();
  }
  // Cleared only after the last list: earlier, SurSelection would send half-copied selections back
  // to the model.
  Synchronisation = false;
  TimerInfosSallesIndispos.SetEnabled(m.MinuterieBulle);
  // The model alone decides that the bubble closes; the window is freed here as a result.
  if (!m.BulleOuverte && BulleRaisons) BulleRaisons.reset();
  // The layout is done again because showing or hiding the unavailable rooms changes the width of
  // the boxes.
  DisposerFenetre();
}

void TFicheAffSalleGestionGroupe::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  PanelSalleGestionGroupe->setGeometry(rect());
  Disposer();
}

void TFicheAffSalleGestionGroupe::Disposer() {
  const int w = PanelSalleGestionGroupe->width(), h = PanelSalleGestionGroupe->height();
  // The message takes the lower half of the panel: with a height of 400 it starts at 200, with 5
  // pixels free on each side.
  LabelDoitSelectionnerGroupeSalle->setGeometry(5, h / 2, std::max(w - 10, 0), h / 2);
  PanelFenetreSalleGestionGroupe->setGeometry(0, 0, w, h);
  DisposerFenetre();
}

// Lays the window out in order, since later steps read the geometry set by earlier ones: the
// boxes, the panels, their lists, the buttons between them, then the scrolled content and its bar.
void TFicheAffSalleGestionGroupe::DisposerFenetre() {
  QWidget* f = PanelFenetreSalleGestionGroupe;
  const bool indispos = ModeleFiche.SallesIndisposVisibles;
  PanelSallesIndispos->setVisible(indispos);
  PanelNomGroupe->setGeometry(0, 0, f->width(), gestionFicheHauteurTitre);
  // Height left for the boxes. With 500 pixels, a title of 22 and a button of 25 it is 405; the
  // scroll panel then takes 435, ends at 457, and the button stands from 461 to 486.
  const int hauteur = f->height() - PanelNomGroupe->height() - BtnGenerer->height() - 48;
  PanelScrollBox->setGeometry(0, PanelNomGroupe->height(), std::max(f->width() - 10, 0), std::max(hauteur + 30, 0));

  // The room box: the group list, the buttons, the free and partly occupied rooms, the
  // unavailable ones when shown.
  const QRect client = GroupBoxChoixSallesDuGroupe->contentsRect();
  // With a content rectangle starting at 2, the positions are 7 for the group list, 194 for the
  // buttons, 231 for the free rooms and 467 for the unavailable ones. The box is then 467 wide, or
  // 687 with the unavailable rooms shown.
  const int x0 = client.left() + 5;
  const int xBoutons = x0 + gestionFicheLargeurDuGroupe + 3;
  const int xTotales = xBoutons + gestionFicheLargeurBoutons + 3;
  const int xIndispos = xTotales + gestionFicheLargeurTotales + 10;
  const int largeurBoite = xIndispos + (indispos ? gestionFicheLargeurIndispos + 10 : 0);
  GroupBoxChoixSallesDuGroupe->setGeometry(5, 8, largeurBoite, std::max(hauteur, 0));
  // QRect's right() is the last pixel inside, hence the + 1 here and at the other uses of right()
  // and bottom().
  GroupBoxResterMemeSalle->setGeometry(GroupBoxChoixSallesDuGroupe->geometry().right() + 1 + 5, 8,
                                       gestionFicheLargeurPriorite, std::max(hauteur, 0));
  // Read again now that the boxes have their size; the rectangle taken above served only for the
  // left margin.
  const QRect c1 = GroupBoxChoixSallesDuGroupe->contentsRect();
  const QRect c2 = GroupBoxResterMemeSalle->contentsRect();
  const int g = c2.height();
  const int haut = c1.top();
  PanelSallesDuGroupe->setGeometry(x0, haut + 10, gestionFicheLargeurDuGroupe, std::max(g - 20, 0));
  LabelSallesDuGroupe->setGeometry(0, 0, PanelSallesDuGroupe->width(), gestionFicheHauteurTitre);
  // One test covers both arrows, as Entrer creates them together.
  if (BtnUpPrioriteSalle != nullptr) {
    // The arrows at the right of the group list's title, centred on it.
    const int y = (LabelSallesDuGroupe->height() - BtnUpPrioriteSalle->height()) / 2;
    BtnDownPrioriteSalle->move(LabelSallesDuGroupe->width() - BtnDownPrioriteSalle->width() - 4, y);
    BtnUpPrioriteSalle->move(BtnDownPrioriteSalle->x() - BtnUpPrioriteSalle->width() - 4, y);
  }
  const int hautListe = LabelSallesDuGroupe->height() + 5;
  ListeSallesDuGroupe->setGeometry(0, hautListe, PanelSallesDuGroupe->width(),
                                   std::max(PanelSallesDuGroupe->height() - hautListe, 0));

  ZoKPanelDisponibles->setGeometry(xTotales, haut + 10,
                                   gestionFicheLargeurTotales + (indispos ? gestionFicheLargeurIndispos + 10 : 0),
                                   gestionFicheHauteurDisponibles);
  const int milieu = ZoKPanelDisponibles->height() / 2;
  // The check box after the panel's caption.
  CheckBoxSallesExtraites->move(ZoKPanelDisponibles->LargeurTitre() + 12, milieu - CheckBoxSallesExtraites->height() / 2);
  BtnAffichageSalleIndispo->move(ZoKPanelDisponibles->width() - BtnAffichageSalleIndispo->width() - 6,
                                 milieu - BtnAffichageSalleIndispo->height() / 2);
  // Height of each of the two stacked lists. With g at 400 and a title of 26, (400 - 26 - 10 - 17)
  // / 2 gives 173. The unavailable rooms then take 2 * 173 + 4 = 350, the two panels and the gap
  // between them.
  const int k = std::max((g - ZoKPanelDisponibles->height() - 10 - 17) / 2, 0);
  const int hautTotales = ZoKPanelDisponibles->geometry().bottom() + 1 + 5;
  PanelSallesTotales->setGeometry(xTotales, hautTotales, gestionFicheLargeurTotales, k);
  PanelSallesPartielles->setGeometry(xTotales, PanelSallesTotales->geometry().bottom() + 1 + 4,
                                     gestionFicheLargeurTotales, k);
  PanelSallesIndispos->setGeometry(xIndispos, hautTotales, gestionFicheLargeurIndispos, 2 * k + 4);
  for (TBVSkinPanel* p : {PanelSallesTotales, PanelSallesPartielles, PanelSallesIndispos}) {
    const QList<QWidget*> enfants = p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* e : enfants) {
      // The title goes on top and the list takes the rest; children of other types are left where
      // they are.
      if (dynamic_cast<TBVLabel*>(e) != nullptr) e->setGeometry(0, 0, p->width(), gestionFicheHauteurLibelle);
      else if (dynamic_cast<TBVSkinListe*>(e) != nullptr)
        e->setGeometry(0, gestionFicheHauteurLibelle + 2, p->width(), std::max(p->height() - gestionFicheHauteurLibelle - 2, 0));
    }
  }
  // The buttons between the group list and the free rooms.
  const int largeurBouton = gestionFicheLargeurBoutons - 6, gaucheBoutons = xBoutons + 3;
  // The upper add button ends 2 pixels above the bottom of the free rooms' panel.
  const int basTotales = PanelSallesTotales->geometry().bottom() + 1;
  BtnAjouterSalleTotale->setGeometry(gaucheBoutons, basTotales - gestionFicheHauteurBouton - 2, largeurBouton,
                                     gestionFicheHauteurBouton);
  // The list's y is relative to its panel, so the panel's own y is added to get a position in the
  // box. The loop above must already have placed the list.
  const int hautPartielles = PanelSallesPartielles->y() + ListeSallesPartielles->y();
  BtnAjouterSallePartielle->setGeometry(gaucheBoutons, hautPartielles + 2, largeurBouton, gestionFicheHauteurBouton);
  // The remove button is centred between the two others: if the upper one ends at 200 and the
  // lower one starts at 230, the middle is 215 and the button starts at 203.
  const int entre = (BtnAjouterSalleTotale->geometry().bottom() + 1 + BtnAjouterSallePartielle->y()) / 2;
  BtnSupprimerSalleTotale->setGeometry(gaucheBoutons, entre - gestionFicheHauteurBouton / 2, largeurBouton,
                                       gestionFicheHauteurBouton);

  // The priority box.
  ComboBoxPriorite->move(c2.left() + 8, c2.top() + 6);
  if (BtnUpPrioriteProf != nullptr) {
    const int y = ComboBoxPriorite->y() + (ComboBoxPriorite->height() - BtnUpPrioriteProf->height()) / 2;
    BtnUpPrioriteProf->move(ComboBoxPriorite->geometry().right() + 1 + 8, y);
    BtnDownPrioriteProf->move(BtnUpPrioriteProf->geometry().right() + 1 + 4, y);
  }
  const int hautPriorite = ComboBoxPriorite->geometry().bottom() + 1 + 9;
  ListePriorite->setGeometry(c2.left() + 8, hautPriorite, c2.width() - 16,
                             std::max(c2.top() + g - hautPriorite - 10, 0));

  // The scrolled content and its bar.
  QWidget* contenu = ScrollBox->widget();
  // The content ends 5 pixels after the priority box and so grows when the unavailable rooms are
  // shown.
  const int largeurContenu = GroupBoxResterMemeSalle->geometry().right() + 1 + 5;
  contenu->resize(largeurContenu, std::max(hauteur + 10, 0));
  const int barre = ScrollBarH->height();
  ScrollBox->setGeometry(0, 0, PanelScrollBox->width(), std::max(PanelScrollBox->height() - barre - 2, 0));
  ScrollBarH->setGeometry(0, PanelScrollBox->height() - barre, PanelScrollBox->width(), barre);
  // Pixels that don't fit. With a content of 900 in a box of 700, 200 are hidden and the bar gets
  // the range 0 to 899 with a page of 700. The page is kept at 1 or more for a box without width.
  const int depasse = std::max(largeurContenu - ScrollBox->width(), 0);
  ScrollBarH->setVisible(depasse > 0);
  ScrollBarH->SetRange(0, depasse + std::max(ScrollBox->width(), 1) - 1, std::max(ScrollBox->width(), 1));

  // The button lines up with the priority box unless that would bring it closer than 10 pixels to
  // the right edge: in a width of 600, a button of 140 goes no further than 450.
  BtnGenerer->move(std::min(GroupBoxResterMemeSalle->x(), f->width() - BtnGenerer->width() - 10),
                   PanelScrollBox->geometry().bottom() + 1 + 4);
  CheckBoxCoursExtraits->move(std::max(BtnGenerer->x() - CheckBoxCoursExtraits->width() - 10, 5),
                              BtnGenerer->y() + (BtnGenerer->height() - CheckBoxCoursExtraits->height()) / 2);
}

// Paints one cell from the model's answer. Title rows are left out, and the row is turned into a
// model line by taking off the fixed rows.
void TFicheAffSalleGestionGroupe::PeindreCellule(std::uint8_t liste, std::uint8_t colonne, int ligne,
                                                 TListZoKDrawState etat, TRect& rect) {
  TBVSkinListe* l = Listes[liste];
  QPainter* p = l->Canevas();
  if (p == nullptr || ligne < l->FixedRows()) return;
  const std::int32_t rang = ligne - l->FixedRows();
  const TCelluleGestionGroupe c = ModeleFiche.Cellule(liste, rang, colonne);
  const bool selectionnee = (etat & gdSelected) != 0;
  // The list's painter is used directly, so its font and pen are saved here and restored at the
  // end, or the style would pass on to the next cells.
  p->save();
  const QRect cellule(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  TColor fond = 0xFFFFFF;
  // The selection colour comes before all else. The skin's background is used for the priority
  // list only, and only when the base can be modified; other cells are white.
  if (selectionnee) fond = l->ListeInterne()->CouleurSelection();
  else if (liste == LGS_Priorite && l->EstSkinnee() && !Application.BaseEnLectureSeule())
    fond = TBVSkinListe::CouleurFondSkinListe(l->ListeInterne());
  p->fillRect(cellule, VersQColor(fond));
  QFont police = p->font();
  police.setBold(c.Gras);
  police.setItalic(c.Italique);
  p->setFont(police);
  // Red wins over the selection's text colour, so a red cell stays red when selected.
  p->setPen(VersQColor(c.Rouge ? gestionFicheRouge : (selectionnee ? clHighlightText : gestionFicheNoir)));
  // An image replaces the text, and is drawn 2 pixels from the right edge and centred in height.
  if (c.Image) {
    const QImage image = ImageParNom("i+Vert");
    p->drawImage(QPoint(rect.Right - 2 - image.width(), rect.Top + (rect.Hauteur() - image.height()) / 2), image);
  } else if (!c.Texte.empty()) {
    DessinerTexteCelluleSansFond(*p, rect, 2, 0, gestionFicheTexte(c.Texte), DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  p->restore();
}

// Sends the whole selection to the model, even when it is empty. Both the ranks and the rows they
// give start at 1, so 1 is taken off each row and a title row, then negative, is dropped.
void TFicheAffSalleGestionGroupe::SurSelection(std::uint8_t liste) {
  if (Synchronisation) return;
  TBVSkinListe* l = Listes[liste];
  std::vector<std::int32_t> lignes;
  for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) {
    const auto ligne = static_cast<std::int32_t>(l->LigneSelectionnee(i)) - 1;
    if (ligne >= 0) lignes.push_back(ligne);
  }
  Transmettre([&] { ModeleFiche.Selectionner(liste, lignes); });
}

std::optional<std::int32_t> TFicheAffSalleGestionGroupe::LigneAuPoint(std::uint8_t liste, int x, int y) const {
  TBVSkinListe* l = Listes[liste];
  const TListCoord c = l->CelluleAuPoint(x, y, l->CalculerInfosDessin());
  const std::int32_t ligne = c.Y - l->FixedRows();
  if (c.Y < l->FixedRows() || ligne >= ModeleFiche.NombreLignes[liste] || c.X < 0) return std::nullopt;
  return ligne;
}

void TFicheAffSalleGestionGroupe::SurAppui(std::uint8_t liste, Qt::MouseButton bouton, int x, int y) {
  if (bouton != Qt::LeftButton) return;
  // In the list of unavailable rooms a press only asks for the reasons; the return means that no
  // drag starts from it.
  if (liste == LGS_SallesIndisponibles) {
    TBVSkinListe* l = Listes[liste];
    const TListCoord c = l->CelluleAuPoint(x, y, l->CalculerInfosDessin());
    const std::optional<std::int32_t> ligne = LigneAuPoint(liste, x, y);
    if (ligne && l->NomColonneEnX(x) == gestionFicheColonneRaison) {
      // Remembered so that SurMouvement can tell when the mouse leaves the cell. The model then
      // asks for the delay, and Afficher starts the timer.
      CelluleBulle = c;
      Transmettre([&] { ModeleFiche.PresserRaison(*ligne); });
    }
    return;
  }
  if (!ModeleFiche.GlisserInterdit) Listes[liste]->BeginDrag();
}

// Shows the reason cursor over the cells that answer a press, and closes the bubble, or cancels
// its delay, once the mouse is on another cell than the one pressed. A move inside that cell
// changes nothing.
void TFicheAffSalleGestionGroupe::SurMouvement(std::uint8_t liste, int x, int y) {
  if (liste != LGS_SallesIndisponibles) return;
  TBVSkinListe* l = Listes[liste];
  const TListCoord c = l->CelluleAuPoint(x, y, l->CalculerInfosDessin());
  const bool raison = LigneAuPoint(liste, x, y).has_value() && l->NomColonneEnX(x) == gestionFicheColonneRaison;
  l->ListeInterne()->setCursor(raison ? CurseurNomme(gestionFicheCurseurRaison) : QCursor());
  if (CelluleBulle.X >= 0 && !(c == CelluleBulle)) FermerBulle();
}

void TFicheAffSalleGestionGroupe::SurFinGlisser(std::uint8_t source, QWidget* cible, int x, int y) {
  // Hidden before the target is looked at, so the ghost also goes away when the drop lands outside
  // the lists.
  Fantome->hide();
  const int n = NumeroListe(cible);
  if (n < 0) return;
  const auto vers = static_cast<std::uint8_t>(n);
  // With the 3 pixels added, a drop on the lowest 3 pixels of a row counts for the next one. A
  // point without a line is passed on as no value.
  Transmettre([&] { ModeleFiche.Deposer(source, vers, LigneAuPoint(vers, x, y + 3)); });
}

void TFicheAffSalleGestionGroupe::OuvrirBulle() {
  // The timer is stopped first so that it fires once for a press; the final Afficher sets it again
  // as the model wishes.
  TimerInfosSallesIndispos.SetEnabled(false);
  BulleRaisons.reset();
  ModeleFiche.SurMinuterieBulle();
  // The model may decline to open the bubble, in which case none is created.
  if (ModeleFiche.BulleOuverte) {
    BulleRaisons.reset(TBVSkinBoiteDeDialogueNCheckBox::Creer(nullptr, Skin));
    INCheckBox& n = *BulleRaisons->NCheckBox;
    BulleRaisons->SetAvecTitre(false);
    n.SetLargeur(320);
    n.SetHauteurMin(50);
    n.SetMessage(gestionFicheTexte(ModeleFiche.MessageBulle));
    n.SetMessageQuestion(gestionFicheTexte(ModeleFiche.RaisonsBulle));
    BulleRaisons->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // The bubble doesn't take the focus, so the keyboard stays with the window below.
    BulleRaisons->setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    const QPoint souris = QCursor::pos();
    // Placed to the left of the pointer: with the mouse at 800 and a bubble 320 wide, it starts at
    // 480.
    BulleRaisons->move(souris.x() - BulleRaisons->width(), souris.y());
    BulleRaisons->show();
  }
  Afficher();
}

void TFicheAffSalleGestionGroupe::FermerBulle() {
  // An X of -1 means that no cell is being followed, which is what SurMouvement tests.
  CelluleBulle = {-1, -1};
  // Mouse moves, releases and departures call this often; leaving early spares a full refresh when
  // nothing is waiting or open. Otherwise the model closes the bubble and Afficher frees its
  // window.
  if (!ModeleFiche.MinuterieBulle && !ModeleFiche.BulleOuverte && !BulleRaisons) return;
  Transmettre([&] { ModeleFiche.FermerBulle(); });
}

}  // namespace brevanor
