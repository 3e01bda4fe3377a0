#include "meetings/ui/meetings/PlanningRencontreFiche.h"

#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/FicheChoixSessionRencontre.h"
#include "meetings/ui/meetings/FicheGrilleRencontre.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "meetings/ui/meetings/OngletsResponsable.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Professeurs.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "model/meetings/Rencontres.h"
#include "model/people/Salles.h"
#include "netbase/NetBase.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/grid/Grille.h"

namespace brevanor {

namespace {

constexpr const char* fplrClasse = "TFichePlanningRencontre";
constexpr TColor fplrRougeHeure = 0x0000FF;
QString fplrTexte(const std::string& t) { return QString::fromStdString(t); }

// Silver, the pause and the unavailability hatched on a 12-pixel step, in surface coordinates.
void fplrHachurer(QPainter& p, const QRect& r) {
  static constexpr TColor couleurs[3] = {clSilver, CouleurPauseRencontre, CouleurIndisponibleRencontre};
  p.save();
  p.setClipRect(r);
  p.setPen(Qt::NoPen);
  const int debut = (r.left() + r.top()) / 12 - 1, fin = (r.right() + r.bottom()) / 12 + 1;
  for (int k = debut; k <= fin; ++k) {
    p.setBrush(VersQColor(couleurs[((k % 3) + 3) % 3]));
    p.drawPolygon(QPolygon({QPoint(k * 12 - r.top() - 12, r.top() - 1), QPoint(k * 12 - r.top(), r.top() - 1),
                            QPoint(k * 12 - r.bottom() - 1, r.bottom() + 1),
                            QPoint(k * 12 - r.bottom() - 13, r.bottom() + 1)}));
  }
  p.restore();
}

}  // namespace

bool& RegrouperPlanningParSalle() {
  static bool regrouper = true;
  return regrouper;
}

void TTitresPlanningRencontre::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(clBtnFace));
  QFont f = font();
  f.setBold(true);
  const int w = LargeurColonne, h = HauteurLigne;
  const auto case_ = [&](const QRect& r, const std::string& texte, int taille) {
    f.setPointSize(taille);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignCenter, fplrTexte(texte));
  };
  int y = 0;
  if (!TitresSalles.empty()) {
    for (const TTitreSallePlanning& t : TitresSalles)
      case_(QRect(static_cast<int>(t.Premiere) * w, 0, static_cast<int>(t.Nombre) * w, h),
            t.Premiere < Salles.size() ? Salles[t.Premiere] : std::string(), 7);
    y = h;
  }
  for (std::size_t c = 0; c < Professeurs.size(); ++c) case_(QRect(static_cast<int>(c) * w, y, w, h), Professeurs[c], 8);
}

TFichePlanningRencontre::TFichePlanningRencontre(TNetBase* base, IServicesRencontres* services, QWidget* parent)
    : TFormAffichageZOK(parent), Panneau(new TPanneauGrilleRencontre(this)), LabelTitre(new TBVLabel(Panneau)),
      LabelMessage(new TBVLabel(Panneau)), PanelChoixSession(new QWidget(Panneau)),
      CheckBoxRegroupement(new TBVCheckBox(Panneau)), ListeTitrePlanning(new TTitresPlanningRencontre(Panneau)),
      Base(base), Services(services) {
  if (Services == nullptr) {
    ServicesKit = CreerServicesRencontresKit(base);
    Services = ServicesKit.get();
  }
  Panneau->SurRedimensionnement = [this] { Disposer(); };
  MettreEnFormeTitreEtMessage(LabelTitre, LabelMessage);
  LabelTitre->SetCaption(fplrTexte(TraduireOuCle("FicAffPlanningRencontrePlanDesProfs")));
  CheckBoxRegroupement->SetCaption(fplrTexte(TraduireOuCle("FicAffPlanningRencontreRegrouper")));
  CheckBoxRegroupement->OnClick = [this](QWidget*) {
    if (CheckBoxRegroupement->Checked() != RegrouperPlanningParSalle()) BasculerRegroupement();
  };
  resize(689, 574);
}

TFichePlanningRencontre::~TFichePlanningRencontre() {
  if (Interfaceur != nullptr)
    if (TInterfaceurPrincipal* principal = InterfaceurPrincipal()) principal->RetirerInterfaceur(NomFicheAffPlanningRencontre);
}

QWidget* TFichePlanningRencontre::ControlePrincipal() { return Panneau; }

void TFichePlanningRencontre::Entrer() {
  if (Interfaceur == nullptr)
    Interfaceur = InscrireFicheZOK<TInterfaceurAffGrilleRencontre>(this, NomFicheAffPlanningRencontre, nullptr);
  ContexteRencontres(Base).TypeGrilleRencontreCourant = 2;
  delete ChoixSession;
  ChoixSession = new TFicheChoixSessionRencontre(Base, false, Services, PanelChoixSession);
  ChoixSession->show();
  Actualiser(0);
}

void TFichePlanningRencontre::Sortir() {
  LibererGrille();
  delete ChoixSession;
  ChoixSession = nullptr;
  if (Interfaceur != nullptr)
    if (TInterfaceurPrincipal* principal = InterfaceurPrincipal()) principal->RetirerInterfaceur(NomFicheAffPlanningRencontre);
  Interfaceur = nullptr;
}

void TFichePlanningRencontre::BasculerRegroupement() {
  RegrouperPlanningParSalle() = !RegrouperPlanningParSalle();
  Actualiser(0);
}

void TFichePlanningRencontre::Actualiser(std::uint8_t) {
  CheckBoxRegroupement->SetCoche(RegrouperPlanningParSalle());
  if (ChoixSession != nullptr) ChoixSession->Montrer();
  if (AucuneSessionRencontreUtilisable(Base)) {
    LibererGrille();
    Table = {};
    CheckBoxRegroupement->hide();
    ListeTitrePlanning->hide();
    LabelMessage->SetCaption(fplrTexte(MessageAucuneSessionRencontre(Base)));
    LabelMessage->show();
    Disposer();
    return;
  }
  LabelMessage->hide();
  const std::uint32_t session = SessionRencontreCourante(Base);
  Table.Remplir(Base, session, ContexteRencontres(Base).ClasseRencontreCourante, RegrouperPlanningParSalle());
  SessionAffichee = SessionGrille(Base, session);
  CreerGrille();
  RemplirTitres();
  CheckBoxRegroupement->show();
  Disposer();
}

void TFichePlanningRencontre::LibererGrille() {
  for (QLabel* b : FormesBlocs) b->deleteLater();
  FormesBlocs.clear();
  Journees.clear();
  Drapeaux.clear();
  if (Grille == nullptr) return;
  Grille->hide();
  Grille->deleteLater();
  Grille = nullptr;
}

void TFichePlanningRencontre::CreerGrille() {
  LibererGrille();
  const std::int32_t n = static_cast<std::int32_t>(Table.Colonnes().size());
  const std::uint32_t d = SessionAffichee.Debut, l = SessionAffichee.Duree;
  if (n == 0 || l == 0) return;
  TCustomGrille* g = TCustomGrille::Creer<TCustomGrille>(Panneau);
  g->SetEpaisseurTitreColonnes(0);
  g->SetEpaisseurTitreLignes(45);
  g->SetMargeDroite(2);
  g->SetMargeBasse(8);
  g->SetCellulesParLigne(15);
  g->SetMinColWidth(1);
  g->SetGrilleColor(clGray);
  g->SetGrilleOption(go_ColSelection);
  g->SetRowCount(static_cast<int>(l));
  g->SetVisibleRow(static_cast<int>(std::min<std::uint32_t>(l, 60)));
  g->SetColCount(n);
  g->SetVisibleCol(std::clamp(n, 6, 16));
  QStringList lignes;
  for (std::int32_t k = 0; k < static_cast<std::int32_t>(l); ++k) {
    const std::string t = TitreLignePlanning(k, d);
    lignes << (t.empty() ? QStringLiteral(" ") : fplrTexte(t));
  }
  g->SetTitreLignes(lignes);
  g->OnDrawCell = [this](QWidget*, QPainter& p, int col, int row, const TRect& r) { DessinerCase(p, col, row, r); };
  g->SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle dir, const TCoordonneeGrille& c) {
    switch (SeparateurGrilleRencontre(dir == ssHorizontal ? 1 : 0, c.Y,
                                      static_cast<std::int32_t>(SessionAffichee.Debut % 15), 15)) {
      case TSeparateurRencontre::Plein: return ssPlein;
      case TSeparateurRencontre::Demi: return ssDemi;
      default: return ssTiers;
    }
  };
  g->OnTopLeftChanged = [this](QWidget*) { AlignerTitres(); };
  g->OnPostResize = [this](QWidget*) { AlignerTitres(); };
  Grille = g;
  // One strip per teacher over the whole session, its meetings as blocks.
  Journees.assign(static_cast<std::size_t>(n), {});
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint32_t professeur = Table.Colonnes()[static_cast<std::size_t>(i)].Professeur;
    TJourneeRencontreModele& j = Journees[static_cast<std::size_t>(i)];
    j.Disposer(PlacesJournee(i + 1, static_cast<std::int32_t>(l), n, d, l, true), static_cast<std::int32_t>(l), true);
    j.Reconstruire(RencontresDeJournee(Base, SessionAffichee, GenreJourneeProfesseur, professeur, 0, true));
    Drapeaux.push_back(DrapeauxMinutesRencontre(Base, SessionAffichee, GenreJourneeProfesseur, professeur, 0));
    for (const TBlocJourneeRencontre& b : j.Blocs()) {
      auto* forme = new QLabel(g->Surface());
      forme->setAutoFillBackground(true);
      QPalette pal = forme->palette();
      pal.setColor(QPalette::Window, VersQColor(clSilver));
      forme->setPalette(pal);
      forme->setFrameShape(QFrame::Box);
      forme->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      QFont f("Arial");
      f.setPointSize(7);
      forme->setFont(f);
      forme->setProperty("colonne", i);
      forme->setProperty("place", b.Place);
      forme->setProperty("longueur", b.Longueur);
      TypeRencontre r;
      if (!b.Rencontres.empty() && TRencontre::LireArticle(Base, b.Rencontres.front(), r))
        forme->setText(fplrTexte(eleve::GetNomPrenom(Base, r.PointeurEleve)));
      forme->show();
      FormesBlocs.push_back(forme);
    }
  }
  g->show();
}

void TFichePlanningRencontre::RemplirTitres() {
  TTitresPlanningRencontre& t = *ListeTitrePlanning;
  t.Salles.clear();
  t.Professeurs.clear();
  t.TitresSalles.clear();
  if (Table.Colonnes().empty() || Grille == nullptr) {
    t.hide();
    return;
  }
  std::vector<std::uint32_t> salles;
  for (const TColonneTableRencontres& c : Table.Colonnes()) {
    const std::string salle = TAccesSalles::GetNom(Base, c.Salle);
    t.Salles.push_back(c.Salle == 0 || salle.empty() ? TraduireOuCle("FicAffPlanningRencontreSansSalle") : salle);
    t.Professeurs.push_back(TAccesProfesseurs::GetNom(Base, c.Professeur));
    salles.push_back(c.Salle);
  }
  if (RegrouperPlanningParSalle()) t.TitresSalles = TitresSallesPlanning(salles);
  t.show();
}

void TFichePlanningRencontre::AlignerTitres() {
  if (Grille == nullptr || Table.Colonnes().empty()) return;
  TTitresPlanningRencontre& t = *ListeTitrePlanning;
  t.LargeurColonne = Grille->ColWidth();
  const QPoint origine = Grille->Surface()->mapTo(Panneau, QPoint(0, 0));
  t.setGeometry(origine.x(), t.y(), Grille->ColCount() * Grille->ColWidth(), t.Lignes() * t.HauteurLigne);
  t.update();
  for (QLabel* b : FormesBlocs) {
    const int c = b->property("colonne").toInt(), place = b->property("place").toInt(),
              longueur = std::max(b->property("longueur").toInt(), 1);
    const TRect a = Grille->RectangleCase({c, place}), z = Grille->RectangleCase({c, place + longueur - 1});
    b->setGeometry(a.Left + 1, a.Top + 1, a.Right - a.Left - 2, z.Bottom - a.Top - 2);
  }
}

void TFichePlanningRencontre::Disposer() {
  const int w = Panneau->width(), h = Panneau->height();
  LabelTitre->setGeometry(2, 0, std::max(0, w - 4), 20);
  const int t = 20, s = 27;
  PanelChoixSession->setGeometry(2, t + 5, std::max(0, w - 4), s);
  if (ChoixSession != nullptr) ChoixSession->setGeometry(5, 0, std::max(0, w - 14), s - 5);
  LabelMessage->setGeometry(0, t + 5 + s, w, std::max(0, h - t - 5 - s));
  const int i = 20;
  CheckBoxRegroupement->setGeometry(45, t + 5 + s, 250, i);
  const int ht = ListeTitrePlanning->Lignes() * TTitresPlanningRencontre::HauteurLigne;
  ListeTitrePlanning->move(ListeTitrePlanning->x(), t + 5 + s + i);
  if (Grille != nullptr) {
    Grille->setGeometry(2, ht + t + 5 + s + i, std::max(0, w - 4), std::max(0, h - ht - t - 5 - s - i - 2));
    AlignerTitres();
  }
}

void TFichePlanningRencontre::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  if (Panneau->parentWidget() == this) Panneau->setGeometry(rect());
}

void TFichePlanningRencontre::DessinerCase(QPainter& p, int col, int row, const TRect& r) {
  const std::uint32_t d = SessionAffichee.Debut, l = SessionAffichee.Duree;
  const std::uint32_t m = PlaceDeRelative(static_cast<std::uint32_t>(row), d, true);
  const std::vector<std::uint32_t>* drapeaux =
      col >= 0 && static_cast<std::size_t>(col) < Drapeaux.size() ? &Drapeaux[static_cast<std::size_t>(col)] : nullptr;
  const std::uint32_t f = drapeaux != nullptr && m < drapeaux->size() ? (*drapeaux)[m] : 0;
  const TCasePlanning c = CasePlanning((f & MasqueSession) != 0, (f & MasqueElement) != 0, false);
  const QRect q = VersQRect(r);
  if (c.Hachure)
    fplrHachurer(p, q);
  else
    p.fillRect(q, VersQColor(c.Couleur));
  // The end of each clock hour but the session's last minute.
  if (LigneHeurePlanning(m, d, l)) p.fillRect(QRect(q.left(), q.bottom() - 5, q.width(), 5), VersQColor(fplrRougeHeure));
}

void EnregistrerFichePlanningRencontre(std::function<TNetBase*()> base) {
  EnregistrerFicheRencontre<TFichePlanningRencontre>(fplrClasse, base);
}

void RetirerFichePlanningRencontre() { RetirerClasseFiche(fplrClasse); }

}  // namespace brevanor
