#include "ui/grid/FicheTrouverSolution.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <string>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/ReglesCours.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/EchangeCoursPermutation.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/MarquesFicheCours.h"
#include "ui/grid/PreparationGrille.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/grid/GrilleSkin.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

namespace {

// The designed layout: the client, the buttons' column, the information lines.
constexpr int trouverLargeur = 686, trouverHauteur = 434, trouverLargeurBoutons = 127, trouverBord = 5,
              trouverHauteurLigne = 16, trouverHauteurBouton = 25, trouverHauteurRessource = 16;
// The small grid's cells and the colours of its places (0x00BBGGRR).
constexpr int trouverLargeurCase = 26, trouverHauteurCase = 9, trouverLargeurVerrou = 14;
constexpr TColor trouverBlanc = 0xFFFFFF, trouverJaune = 0x00FFFF, trouverRouge = 0x0000FF, trouverGris = 0xC0C0C0,
                 trouverBleu = 0x800000, trouverNoir = 0;

QString trouverTexte(const std::string& cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The genres of the course sheet's resource lists after the subjects, in their order.
constexpr std::uint8_t trouverGenres[] = {GenreProfesseur, GenreGroupe, GenreClasse, GenrePartieDeClasse, GenreSalle};

// A zone of a cell: the left half (week A), the right half (week B) or the whole cell.
TRect trouverZone(const TRect& r, std::uint8_t periode) {
  const int milieu = (r.Left + r.Right) / 2;
  if (periode == 0) return {r.Left, r.Top, milieu, r.Bottom};
  if (periode == 1) return {milieu, r.Top, r.Right, r.Bottom};
  return r;
}

}  // namespace

TFicheTrouverSolution* TFicheTrouverSolution::Creer(TPasAPasSolution& pasAPas, TContexteApplication& contexte,
                                                    std::int32_t numeroBase) {
  EnregistrerConstructeurFenetreArrondie("TFicheTrouverSolution", [](TBVCustomFormArrondie* f) {
    if (auto* fiche = dynamic_cast<TFicheTrouverSolution*>(f)) fiche->Concevoir();
  });
  return CreerFenetreArrondie<TFicheTrouverSolution>(pasAPas, contexte, numeroBase);
}

TFicheTrouverSolution::TFicheTrouverSolution(TPasAPasSolution& pasAPas, TContexteApplication& contexte,
                                             std::int32_t numeroBase)
    : PasAPas(pasAPas), Contexte(contexte), Numero(numeroBase) {}

TFicheTrouverSolution::~TFicheTrouverSolution() {
  // Freed while it showed (an exception passing): the course sheet window comes back.
  RendreFicheCours();
  if (TContexteGrilles* g = ContexteGrilles(); g != nullptr && g->GrilleTrouverSolution == GrilleRessource.get())
    g->GrilleTrouverSolution = nullptr;
  if (PetiteGrille != nullptr) ReleverCurseurs(PetiteGrille);
}

void TFicheTrouverSolution::Concevoir() {
  setObjectName("FicheTrouverSolution");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Resizeable = true;
  setMinimumSize(642, 460);
  SetCaption(QString::fromStdString(CaptionTrouverSolution(PasAPas.NombreCoups)));
  SetClientWidth(trouverLargeur);
  SetClientHeight(trouverHauteur);
  Corps = new QWidget(this);
  Corps->setObjectName("Corps");

  PanelGauche = new QWidget(Corps);
  PanelGauche->setObjectName("PanelGauche");
  GroupeFiche = new TBVSkinGroupBox(PanelGauche);
  GroupeFiche->setObjectName("PanelFicheCours");
  GroupeFiche->SetCaption(trouverTexte("FicTrouvCoursAPlacer"));
  GroupeSolution = new TBVSkinGroupBox(PanelGauche);
  GroupeSolution->setObjectName("PanelGrilleSolution");
  PetiteGrille = TBVCustomGrille::Creer<TBVCustomGrille>(GroupeSolution);
  PetiteGrille->setObjectName("GrilleSolution");
  PreparerGrilleSemaine(PetiteGrille, 0);
  PetiteGrille->SetGrilleColor(trouverGris);
  PetiteGrille->OnDrawCell = [this](QWidget*, QPainter& c, int col, int row, const TRect& r) {
    DessinerCase(c, col, row, r);
  };
  const auto droite = [this](int x, const TCoordonneeGrille& c) {
    const TRect r = PetiteGrille->RectangleCase(c);
    return x >= (r.Left + r.Right) / 2;
  };
  PetiteGrille->SurGrilleMouseDown = [this, droite](QWidget*, Qt::MouseButton bouton, TEtatSouris, int x, int,
                                                    const TCoordonneeGrille& c) {
    if (bouton != Qt::LeftButton) return;
    SourisEnfoncee = true;
    ChoisirPlace(c.X, c.Y, droite(x, c));
  };
  PetiteGrille->SurGrilleMouseMove = [this, droite](QWidget*, TEtatSouris, int x, int, const TCoordonneeGrille& c) {
    if (SourisEnfoncee) ChoisirPlace(c.X, c.Y, droite(x, c));
  };
  PetiteGrille->SurGrilleMouseUp = [this](QWidget*, Qt::MouseButton, TEtatSouris, int, int, const TCoordonneeGrille&) {
    SourisEnfoncee = false;
  };

  PanelDroite = new QWidget(Corps);
  PanelDroite->setObjectName("PanelDroite");
  GroupeGrille = new TBVSkinGroupBox(PanelDroite);
  GroupeGrille->setObjectName("PanelGrilleZoom");
  GroupeGrille->SetCaption(trouverTexte("FicTrouvRessource"));
  // The box's narrowest border: the grid's rows whole at their minimum height.
  GroupeGrille->SetBorderWidth(0);
  GrilleRessource.reset(TCustomGrilleZoom::CreerGrilleZoom<TGrilleZoom>(GroupeGrille));
  GrilleRessource->setObjectName("Grille");
  GrilleRessource->setEnabled(false);
  // Read-only: column titles 18 pixels thick, 6 points, rows of 15 pixels at least, the hours
  // whole beside the rows.
  GrilleRessource->setFont(PoliceKit("Arial", 6));
  GrilleRessource->SetEpaisseurTitreColonnes(18);
  GrilleRessource->SetMinRowHeight(15);
  GrilleRessource->SetEpaisseurTitreLignes(QFontMetrics(GrilleRessource->font()).horizontalAdvance("00h00") + 14);
  if (TContexteGrilles* g = ContexteGrilles()) {
    GrilleRessource->FicheCours = &g->FicheCours;
    g->GrilleTrouverSolution = GrilleRessource.get();
  }
  PanelInfos = new QWidget(PanelDroite);
  PanelInfos->setObjectName("PanelInfos");
  CaseInit = new TBVSkinCheckBox(PanelInfos);
  CaseInit->setObjectName("CheckInit");
  CaseInit->SetCaption(trouverTexte("FicTrouvCheckInit"));
  for (std::size_t i = 0; i < Lignes.size(); ++i) {
    Lignes[i] = new TBVLabel(PanelInfos);
    Lignes[i]->setObjectName(QString("InfoLigne%1").arg(i + 1));
    QFont f = Lignes[i]->font();
    f.setBold(true);
    Lignes[i]->setFont(f);
    Lignes[i]->SetParentColor(false);
  }
  PanelBoutons = new QWidget(Corps);
  PanelBoutons->setObjectName("PanelBoutons");
  BoutonValider = new TBVbsSkinButton(PanelBoutons);
  BoutonValider->setObjectName("BtnValider");
  BoutonValider->OnClick = [this](QWidget*) { CliquerValider(); };
  BoutonAnnuler = new TBVbsSkinButton(PanelBoutons);
  BoutonAnnuler->setObjectName("BtnAnnuler");
  BoutonAnnuler->OnClick = [this](QWidget*) { CliquerAnnuler(); };
  OnKeyDown = [this](int& touche, Qt::KeyboardModifiers) {
    if (touche != Qt::Key_Escape) return;
    touche = 0;
    // Escape is the button that holds it: "Annuler" at step 0, "Valider" once complete.
    const TEtatBoutonsTrouverSolution e = EtatBoutonsTrouverSolution(PasAPas, Choisie.has_value());
    if (e.ValiderEchap) CliquerValider();
    else if (e.AnnulerFerme) CliquerAnnuler();
  };
  Disposer();
}

void TFicheTrouverSolution::resizeEvent(QResizeEvent* e) {
  TBVSkinFormArrondie::resizeEvent(e);
  Disposer();
}

void TFicheTrouverSolution::Disposer() {
  if (Corps == nullptr) return;
  const QRect client = contentsRect();
  Corps->setGeometry(client);
  const int w = client.width(), h = client.height();
  const int gauche = w / 4;
  PanelGauche->setGeometry(0, 0, gauche, h);
  GroupeFiche->setGeometry(0, 0, gauche, h / 2 - trouverBord);
  GroupeSolution->setGeometry(0, h / 2, gauche, h - h / 2);
  const QRect interieur = GroupeSolution->contentsRect();
  PetiteGrille->setGeometry(interieur);
  // 7 points, one more on a grid taller than 250 pixels, one less out of the large-font mode.
  const int points = 7 + (interieur.height() > 250 ? 1 : 0) - 1;
  if (PetiteGrille->font().pointSize() != points) PetiteGrille->setFont(PoliceKit("Arial", points));
  PetiteGrille->RecalculerDisposition();
  int y = GroupeFiche->contentsRect().top();
  const QRect fiche = GroupeFiche->contentsRect();
  // Column 1: the lock picture, the line's text, a room's count in its last pixels; then
  // column 2, the marks.
  const int colonne1 = std::max(2 * trouverLargeurVerrou, fiche.width() - LargeurColonneMarques);
  for (std::size_t i = 0; i < Ressources.size(); ++i) {
    if (i < Verrous.size()) Verrous[i]->setGeometry(fiche.left(), y, trouverLargeurVerrou, trouverHauteurRessource);
    // The text leaves the room's count its place only while it shows one.
    const bool nombre = i < NombresSalle.size() && !NombresSalle[i]->text().isEmpty();
    Ressources[i]->setGeometry(fiche.left() + trouverLargeurVerrou, y,
                               colonne1 - trouverLargeurVerrou - (nombre ? LargeurNombreSalle : 0),
                               trouverHauteurRessource);
    if (i < NombresSalle.size())
      NombresSalle[i]->setGeometry(fiche.left() + colonne1 - LargeurNombreSalle, y, LargeurNombreSalle,
                                   trouverHauteurRessource);
    if (i < Cellules.size())
      Cellules[i]->setGeometry(fiche.left() + colonne1, y, fiche.width() - colonne1, trouverHauteurRessource);
    y += trouverHauteurRessource;
  }

  PanelBoutons->setGeometry(w - trouverLargeurBoutons, 0, trouverLargeurBoutons, h);
  BoutonValider->setGeometry(trouverBord, h - 2 * (trouverHauteurBouton + trouverBord), trouverLargeurBoutons - 2 * trouverBord,
                             trouverHauteurBouton);
  BoutonAnnuler->setGeometry(trouverBord, h - trouverHauteurBouton - trouverBord, trouverLargeurBoutons - 2 * trouverBord,
                             trouverHauteurBouton);
  const int largeurDroite = w - gauche - trouverLargeurBoutons;
  PanelDroite->setGeometry(gauche, 0, largeurDroite, h);
  const int hauteurInfos = 4 * trouverHauteurLigne + 2 * trouverBord;
  GroupeGrille->setGeometry(trouverBord, trouverBord, largeurDroite - 2 * trouverBord, h - hauteurInfos - 2 * trouverBord);
  GrilleRessource->setGeometry(GroupeGrille->contentsRect());
  PanelInfos->setGeometry(trouverBord, h - hauteurInfos, largeurDroite - 2 * trouverBord, hauteurInfos);
  CaseInit->setGeometry(0, 0, PanelInfos->width(), trouverHauteurLigne);
  for (std::size_t i = 0; i < Lignes.size(); ++i)
    Lignes[i]->setGeometry(0, trouverHauteurLigne * static_cast<int>(i + 1) + trouverBord, PanelInfos->width(),
                           trouverHauteurLigne);
}

void TFicheTrouverSolution::Montrer() {
  if (TContexteGrilles* g = ContexteGrilles()) {
    IFicheCoursGrilles& fiche = g->GetFenetreFicheCours();
    if (fiche.EstVisible()) {
      fiche.Masquer();
      FicheCoursMasquee = true;
    }
  }
  Cache = false;
  PreparerCours();
  Actualiser();
}

void TFicheTrouverSolution::showEvent(QShowEvent* e) {
  TBVSkinFormArrondie::showEvent(e);
  Disposer();
  if (Choisie) AfficherSolution();
  Actualiser();
}

// The step's course: its resource lines, its first resource on the timetable grid with the
// floating card given the course and no place.
void TFicheTrouverSolution::PreparerCours() {
  Choisie.reset();
  TNetBase* base = PasAPas.Base();
  const std::uint32_t cours = PasAPas.CoursEtape();
  for (TBVLabel* l : Ressources) delete l;
  for (QLabel* l : Verrous) delete l;
  for (QWidget* c : Cellules) delete c;
  for (QLabel* l : NombresSalle) delete l;
  Ressources.clear();
  Verrous.clear();
  Cellules.clear();
  NombresSalle.clear();
  Marques.clear();
  Nombres.clear();
  NombresFiche.clear();
  SallesSimultanees.clear();
  RessourcesLignes.clear();
  if (base == nullptr || cours == 0) return;
  const TypeDomaineHebdomadaire actives = DomaineAffiche(Contexte, Numero).Domaine;
  TLibellesRessources libelles(base);
  std::optional<std::pair<std::uint8_t, std::uint32_t>> premiere;
  // The sheet's lines: bold, 7 points out of the large-font mode.
  const QFont police = PoliceKit("Arial", 7, true);
  // The sheet holds the step's course alone: a resource's count is how often the course
  // names it.
  const std::vector<std::uint32_t> coursFiche{cours};
  TSourceCoursBase* source = SourceCoursGrilles(base);
  // Column 2's cell and the room count of a line.
  const auto colonnes = [&](std::uint8_t genre, std::uint32_t ressource, bool estRessource) {
    auto* cellule = new QWidget(GroupeFiche);
    cellule->setObjectName(QString("Marques%1").arg(Cellules.size()));
    cellule->setFont(police);
    cellule->installEventFilter(this);
    cellule->show();
    Cellules.push_back(cellule);
    auto* nombre = new QLabel(GroupeFiche);
    nombre->setFont(police);
    nombre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nombre->show();
    NombresSalle.push_back(nombre);
    Marques.emplace_back();
    Nombres.emplace_back();
    std::uint32_t n = 0;
    if (estRessource)
      for (std::uint32_t c : coursFiche) {
        const auto rs = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, c, genre, actives);
        n += static_cast<std::uint32_t>(std::count(rs.begin(), rs.end(), ressource));
      }
    NombresFiche.push_back(n);
    SallesSimultanees.push_back(estRessource && genre == GenreSalle && source != nullptr &&
                                source->NombreSimultane(GenreSalle, ressource) > 1);
  };
  auto* matiere = new TBVLabel(GroupeFiche);
  matiere->setFont(police);
  // The subject line: its code and name (codes shown) or name, and the election modality.
  const bool codes = ContexteGrilles() != nullptr && ContexteGrilles()->GetPreferences().AfficherCodesMatieres();
  matiere->SetCaption(QString::fromStdString(
      TexteMatiereCours(base, cours, codes, [](std::string_view cle) { return TraduireOuCle(cle); })));
  matiere->show();
  Ressources.push_back(matiere);
  Verrous.push_back(new QLabel(GroupeFiche));
  RessourcesLignes.emplace_back();
  colonnes(0, 0, false);
  for (std::uint8_t genre : trouverGenres)
    for (std::uint32_t r : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, actives)) {
      if (!premiere) premiere = {genre, r};
      auto* l = new TBVLabel(GroupeFiche);
      l->setFont(police);
      l->SetCaption(QString::fromStdString(libelles.LibelleRessource(genre, r, 0, 0)));
      l->setObjectName(QString("Ressource%1").arg(Ressources.size()));
      l->installEventFilter(this);
      l->show();
      Ressources.push_back(l);
      Verrous.push_back(new QLabel(GroupeFiche));
      Verrous.back()->show();
      RessourcesLignes.emplace_back(std::pair{genre, r});
      colonnes(genre, r, true);
    }
  Disposer();
  TGrilleZoom& g = *GrilleRessource;
  g.SetSemainesAffichees(actives);
  if (premiere) AfficherRessource(premiere->first, premiere->second);
  // The course evaluated: the diagnostics of the card's places.
  g.EvaluerPlaces(cours, TCours::GetSemainesDeLAnnee(base, cours));
  if (TContexteGrilles* contexte = ContexteGrilles()) {
    contexte->FicheCours.Vider();
    contexte->FicheCours.Cours.Inserer(cours);
    contexte->FicheCours.Domaine = actives;
  }
  if (TBloc* f = g.BlocFlottant()) f->SetVisible(false);
  ActualiserColonnes(nullptr);
}

void TFicheTrouverSolution::AfficherRessource(std::uint8_t genre, std::uint32_t ressource) {
  TGrilleZoom& g = *GrilleRessource;
  g.SetGenreJournees(static_cast<std::uint8_t>(genre + 1));
  g.SetRessourceJournees(ressource);
  g.SetQuinzaineJournees(2);
  for (int i = 0; i < g.NombreJournees(); ++i) g.SetSemainesJournee(i, g.SemainesAffichees());
  g.ActualiserJournees();
  TNetBase* base = PasAPas.Base();
  std::string titre = TraduireOuCle("FicTrouvEmploiDuTemps") + " ";
  switch (genre) {
    case GenreProfesseur: titre += TraduireOuCle("FicTrouvDuProfesseur"); break;
    case GenreGroupe: titre += TraduireOuCle("FicTrouvDuGroupe"); break;
    case GenreSalle: titre += TraduireOuCle("FicTrouvDeLaSalle"); break;
    default: titre += TraduireOuCle("FicTrouvDeLaClasse"); break;
  }
  if (base != nullptr) titre += " " + TLibellesRessources(base).LibelleRessource(genre, ressource, 3, 3);
  GroupeGrille->SetCaption(QString::fromStdString(titre));
  if (Choisie) AfficherSolution();
}

bool TFicheTrouverSolution::CliquerRessource(std::size_t ligne) {
  if (ligne >= RessourcesLignes.size() || !RessourcesLignes[ligne]) return false;
  AfficherRessource(RessourcesLignes[ligne]->first, RessourcesLignes[ligne]->second);
  return true;
}

bool TFicheTrouverSolution::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() == QEvent::Paint) {
    if (auto* w = qobject_cast<QWidget*>(objet); w != nullptr && std::find(Cellules.begin(), Cellules.end(), w) != Cellules.end()) {
      DessinerMarques(w);
      return true;
    }
  }
  if (evenement->type() == QEvent::MouseButtonPress) {
    const auto it = std::find(Ressources.begin(), Ressources.end(), objet);
    if (it != Ressources.end()) return CliquerRessource(static_cast<std::size_t>(it - Ressources.begin()));
  }
  return TBVSkinFormArrondie::eventFilter(objet, evenement);
}

bool TFicheTrouverSolution::ChoisirPlace(int colonne, int ligne, bool moitieDroite) {
  TNetBase* base = PasAPas.Base();
  const std::uint32_t cours = PasAPas.CoursEtape();
  if (base == nullptr || cours == 0 || !PasAPas.EtapeSuivante || colonne < 0 || ligne < 0) return false;
  const std::uint32_t ppj = GrilleDeBase(base).PasParJour;
  if (static_cast<std::uint32_t>(ligne) >= ppj) return false;
  const std::int32_t place = ligne + colonne * static_cast<std::int32_t>(ppj);
  const std::uint8_t periode = PeriodeDuClic(TCours::GetPeriode(base, cours), moitieDroite);
  const std::optional<std::size_t> s = SolutionA(PasAPas.SolutionsEtape(), place, periode);
  if (!s) return false;
  if (Choisie == s) return true;
  Choisie = s;
  AfficherSolution();
  Actualiser();
  return true;
}

// The floating card of the timetable grid at the chosen place and week kind, the courses to
// move in the information lines.
void TFicheTrouverSolution::AfficherSolution() {
  TNetBase* base = PasAPas.Base();
  const TypeSolutionsPasAPas& solutions = PasAPas.SolutionsEtape();
  if (base == nullptr || !Choisie || *Choisie >= solutions.size()) return;
  const TypeSolutionPasAPas& s = solutions[*Choisie];
  TGrilleZoom& g = *GrilleRessource;
  TBloc* f = g.BlocFlottant();
  const std::uint32_t ppj = g.PasParJour();
  if (f == nullptr || ppj == 0) return;
  const int jour = static_cast<int>(static_cast<std::uint32_t>(s.Place) / ppj);
  if (jour >= g.NombreJournees()) return;
  const std::uint32_t cours = PasAPas.CoursEtape();
  f->Vider();
  f->AjouterCours(cours);
  f->Journee = g.Journee(jour);
  f->SetDuree(TCours::GetDuree(base, cours));
  f->SetPlace(static_cast<std::uint32_t>(s.Place));
  f->SetQuinzaine(s.Periode);
  f->SetVisible(true);
  f->Positionner();
  ActualiserColonnes(&s);
  if (TBlocShape* forme = f->Forme()) {
    forme->raise();
    forme->update();
  }
}

// The lines at the card's place: the subject line red on a subject conflict, a resource line
// red with its lock picture when the place is taken for it, column 2's marks for each
// fortnight and the card's weeks, a room's count at the end of its line; without the card,
// column 2 holds the counts.
void TFicheTrouverSolution::ActualiserColonnes(const TypeSolutionPasAPas* solution) {
  TNetBase* base = PasAPas.Base();
  const std::uint32_t cours = PasAPas.CoursEtape();
  const IEvaluationCoursGrille* e = GrilleRessource->EvaluationCours();
  const bool carte = solution != nullptr && e != nullptr && base != nullptr && cours != 0;
  const std::size_t n = Ressources.size();
  if (!carte) {
    for (std::size_t i = 0; i < n && i < Marques.size(); ++i) {
      Marques[i] = {};
      const std::uint32_t nombre =
          RessourcesLignes[i] ? NombreColonneSansCarte(NombresFiche[i], 1, SallesSimultanees[i]) : 0;
      Nombres[i] = nombre != 0 ? QString::number(nombre) : QString();
      NombresSalle[i]->clear();
      Ressources[i]->SetCouleurPolice(trouverNoir);
      Verrous[i]->setPixmap(QPixmap());
      Cellules[i]->update();
    }
    return;
  }
  // A card place beyond the grid counts as the first place.
  std::uint32_t place = static_cast<std::uint32_t>(std::max<std::int32_t>(0, solution->Place));
  const TGrilleSemaine grille = GrilleDeBase(base);
  if (place >= grille.PasParJour * grille.NombreJours) place = 0;
  const TMotSemaines semaines = MotDe(TCours::GetSemainesDeLAnnee(base, cours));
  TMotSemaines semainesA = semaines, semainesB = semaines, semainesCarte = semaines;
  if (const TContexteEvaluation* evaluation = ContexteEvaluation(Contexte, Numero)) {
    semainesA &= SemainesDeFrequence(evaluation->Parametres(), PS_SemaineA);
    semainesB &= SemainesDeFrequence(evaluation->Parametres(), PS_SemaineB);
    semainesCarte &= SemainesDeFrequence(evaluation->Parametres(), solution->Periode);
  }
  bool demiPension = false, sites = false;
  if (TContexteGrilles* g = ContexteGrilles()) {
    demiPension = g->GetPreferences().DemiPensionGeree();
    sites = g->GetPreferences().SitesGeres();
  }
  for (std::size_t i = 0; i < n && i < Marques.size(); ++i) {
    TCausesLigneCarte causes;
    TypeDiagnostics texte;
    if (!RessourcesLignes[i]) {
      causes = {e->CausesCoursSeul(place, semainesCarte), e->CausesCoursSeul(place, semainesA),
                e->CausesCoursSeul(place, semainesB)};
      texte = e->Causes(place, semaines);
      Marques[i] = MarquesLigneTrouverSolution(0, causes, solution->Periode, demiPension, sites);
      Ressources[i]->SetCouleurPolice(MatiereEnConflit(texte) ? trouverRouge : trouverNoir);
      NombresSalle[i]->clear();
    } else {
      const auto [genre, ressource] = *RessourcesLignes[i];
      causes = {e->CausesRessource(genre, ressource, place, semainesCarte),
                e->CausesRessource(genre, ressource, place, semainesA),
                e->CausesRessource(genre, ressource, place, semainesB)};
      texte = e->CausesRessource(genre, ressource, place, semaines);
      Marques[i] = MarquesLigneTrouverSolution(1, causes, solution->Periode, demiPension, sites);
      Ressources[i]->SetCouleurPolice(RessourceEnConflit(texte) ? trouverRouge : trouverNoir);
      const std::string image = ImageVerrouRessource(texte);
      Verrous[i]->setPixmap(image.empty() ? QPixmap()
                                          : QPixmap::fromImage(ChargerImageRessource(TClasseGraphique::Png, image)));
      if (SallesSimultanees[i])
        NombresSalle[i]->setText(QString::number(NombresFiche[i]));
      else
        NombresSalle[i]->clear();
    }
    Nombres[i].clear();
    Cellules[i]->update();
  }
  Disposer();
}

void TFicheTrouverSolution::DessinerMarques(QWidget* cellule) {
  const auto it = std::find(Cellules.begin(), Cellules.end(), cellule);
  if (it == Cellules.end()) return;
  const auto i = static_cast<std::size_t>(it - Cellules.begin());
  QPainter p(cellule);
  const TRect r{0, 0, cellule->width(), cellule->height()};
  if (i < Marques.size()) DessinerMarquesFicheCours(p, r, Marques[i], Contexte);
  if (i < Nombres.size() && !Nombres[i].isEmpty()) {
    p.setFont(cellule->font());
    p.setPen(Qt::black);
    DessinerTexteCelluleSansFond(p, r, 2, 1, Nombres[i], 0);
  }
}

void TFicheTrouverSolution::Actualiser() {
  const TEtatBoutonsTrouverSolution e = EtatBoutonsTrouverSolution(PasAPas, Choisie.has_value());
  BoutonAnnuler->SetCaption(trouverTexte(e.CleAnnuler));
  BoutonAnnuler->Cancel = e.AnnulerFerme;
  BoutonValider->SetCaption(trouverTexte(e.CleValider));
  BoutonValider->SetEnabled(e.ValiderActif);
  BoutonValider->Cancel = e.ValiderEchap;
  GroupeSolution->SetCaption(QString::fromStdString(TitreGrilleSolution(PasAPas)));
  const auto lignes = LignesInformation(Contexte, Numero, PasAPas, Choisie);
  for (std::size_t i = 0; i < Lignes.size(); ++i) {
    TBVLabel* l = Lignes[i];
    const TLigneInformation& li = lignes[i];
    // Cut at the end, ".." added, until it fits.
    QString texte = QString::fromStdString(li.Texte);
    const QFontMetrics m(l->font());
    if (l->width() > 0 && m.horizontalAdvance(texte) > l->width()) {
      while (!texte.isEmpty() && m.horizontalAdvance(texte + "..") > l->width()) texte.chop(1);
      texte += "..";
    }
    l->SetCaption(texte);
    l->SetColor(li.Historique ? trouverBleu : trouverBlanc);
    l->SetCouleurPolice(li.Historique ? trouverBlanc : li.Verrouille ? trouverRouge : trouverNoir);
  }
  PetiteGrille->Surface()->update();
}

void TFicheTrouverSolution::DessinerCase(QPainter& c, int colonne, int ligne, const TRect& r) {
  TNetBase* base = PasAPas.Base();
  if (base == nullptr) return;
  const std::uint32_t ppj = GrilleDeBase(base).PasParJour;
  if (static_cast<std::uint32_t>(ligne) >= ppj) return;
  const std::int32_t place = ligne + colonne * static_cast<std::int32_t>(ppj);
  const TypeSolutionsPasAPas& solutions = PasAPas.SolutionsEtape();
  for (const TZoneCaseSolution& z : ZonesCaseSolution(solutions, PasAPas.CoursEtape(), place))
    c.fillRect(VersQRect(trouverZone(r, z.Periode)), VersQColor(z.Libre ? trouverBlanc : trouverJaune));
  if (Choisie && *Choisie < solutions.size() && solutions[*Choisie].Place == place)
    c.fillRect(VersQRect(trouverZone(r, solutions[*Choisie].Periode)), VersQColor(trouverRouge));
}

TRect TFicheTrouverSolution::RectangleCasePlace(std::int32_t place) const {
  TNetBase* base = PasAPas.Base();
  const std::uint32_t ppj = base != nullptr ? GrilleDeBase(base).PasParJour : 0;
  if (ppj == 0 || place < 0) return {};
  return PetiteGrille->RectangleCase(
      {static_cast<int>(static_cast<std::uint32_t>(place) / ppj), static_cast<int>(static_cast<std::uint32_t>(place) % ppj)});
}

void TFicheTrouverSolution::CliquerValider() {
  if (!PasAPas.EtapeSuivante) {
    const std::string erreur = PasAPas.Valider();
    if (!erreur.empty()) PasAPas.DernierRefus = erreur;
    Fermer();
    return;
  }
  if (!Choisie) return;
  const bool reinitialiser = CaseInit->Checked();
  CaseInit->SetCoche(false);
  const std::size_t solution = *Choisie;
  Choisie.reset();
  (void)PasAPas.Placer(solution, reinitialiser);
  PreparerCours();
  Actualiser();
}

void TFicheTrouverSolution::CliquerAnnuler() {
  if (PasAPas.Etape > 0) {
    if (PasAPas.Retour()) {
      PreparerCours();
      Actualiser();
    }
    return;
  }
  ModalResult = 2;
  Fermer();
}

void TFicheTrouverSolution::Fermer() {
  if (!PasAPas.PeutFermer()) return;
  hide();
}

void TFicheTrouverSolution::closeEvent(QCloseEvent* e) {
  // Back to step 0 or validated first.
  if (!PasAPas.PeutFermer()) {
    e->ignore();
    return;
  }
  TBVSkinFormArrondie::closeEvent(e);
}

// FormHide: the course sheet window shown again when the window hid it, the trail's courses
// marked as extracted, the course asked for selected, the grid showing nothing, the base
// marked as changed.
void TFicheTrouverSolution::hideEvent(QHideEvent* e) {
  TBVSkinFormArrondie::hideEvent(e);
  if (Cache) return;
  Cache = true;
  TContexteGrilles* g = ContexteGrilles();
  if (g == nullptr) return;
  RendreFicheCours();
  TNetBase* base = PasAPas.Base();
  TContexteFichesCours* fiches = ContexteFichesCours();
  // Every course of the trail carries the extraction mark.
  if (base != nullptr)
    for (std::uint32_t c : PasAPas.Trace.Cours())
      MarquerExtractionCours(base, c, true, fiches == nullptr || fiches->AfficherCoursFils);
  if (const TypeEnregistrementTrace* e0 = PasAPas.Trace.Enregistrement(0); e0 != nullptr && !e0->Libre()) {
    TTableauIndices demande;
    demande.Inserer(static_cast<std::uint32_t>(e0->Cours));
    if (fiches != nullptr) {
      AfficherCoursDansFiches(demande, &g->FicheCours);
    } else {
      g->FicheCours.Vider();
      g->FicheCours.Cours.Inserer(static_cast<std::uint32_t>(e0->Cours));
    }
  }
  if (TBloc* f = GrilleRessource->BlocFlottant()) f->SetVisible(false);
  GrilleRessource->SetRessourceJournees(0);
  g->GetShell().SignalerModification();
}

void TFicheTrouverSolution::RendreFicheCours() {
  if (!FicheCoursMasquee) return;
  FicheCoursMasquee = false;
  if (TContexteGrilles* g = ContexteGrilles()) g->GetFenetreFicheCours().Afficher();
}

void ExecuterFicheTrouverSolution(TPasAPasSolution& pasAPas, TContexteApplication& contexte, std::int32_t numeroBase) {
  const std::unique_ptr<TFicheTrouverSolution> fiche(TFicheTrouverSolution::Creer(pasAPas, contexte, numeroBase));
  fiche->Montrer();
  (void)fiche->Executer();
}

}  // namespace brevanor

namespace brevanor {

void TApplicationTrouverSolutionKit::Patienter(const std::string& cle, const std::function<void()>& travail) {
  ExecuterAvecPatience(QString::fromStdString(TraduireOuCle(cle)), travail);
}

void TApplicationTrouverSolutionKit::SignalerRefus(const std::string& texte) {
  (void)AfficherMessage(true, texte, {}, 5, MDBOk);
}

int TApplicationTrouverSolutionKit::Question(const std::string& texte, const std::string& titre) {
  return AfficherMessage(true, texte, titre, 1, MDBYes | MDBNo);
}

void TApplicationTrouverSolutionKit::ExecuterFenetre(TPasAPasSolution& pasAPas) {
  ExecuterFicheTrouverSolution(pasAPas, Contexte, Numero);
}

}  // namespace brevanor
