#include "ui/grid/models/GrilleAvecLabel.h"

#include <algorithm>

#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/SourceRegles.h"
#include "kernel/Traduire.h"
#include "model/courses/Calendriers.h"
#include "model/courses/Eleves.h"
#include "model/courses/Professeurs.h"
#include "model/orders/Genres.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/year/Periodes.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::grillelabel {

namespace {

// At most two calendar rows in the chooser.
constexpr std::uint32_t labelRangsMax = 2;

std::string labelSansEspaces(std::string texte) {
  const auto blanc = [](unsigned char c) { return c <= ' '; };
  while (!texte.empty() && blanc(static_cast<unsigned char>(texte.back()))) texte.pop_back();
  std::size_t debut = 0;
  while (debut < texte.size() && blanc(static_cast<unsigned char>(texte[debut]))) ++debut;
  return texte.substr(debut);
}

// The student's name and class name; false when the student does not exist.
bool labelEleve(TNetBase* base, std::uint32_t eleve, std::string& nom, std::string& classe) {
  TypeEleve article;
  if (base == nullptr || eleve == 0 || !TEleve::LireArticle(base, eleve, article)) return false;
  nom = labelSansEspaces(LireTexteCourt(&article.Nom));
  const std::string prenom = labelSansEspaces(LireTexteCourt(&article.Prenom));
  if (!prenom.empty()) nom += (nom.empty() ? "" : " ") + prenom;
  classe = labelSansEspaces(LireTexteCourt(&article.InfosScolarite[0].NomClasse));
  return true;
}

}  // namespace

std::string LibelleTitre(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, bool disciplines) {
  if (base == nullptr || genre == GrilleAucun || ressource == 0) return {};
  if (genre == GrilleEleve) {
    std::string nom, classe;
    if (!labelEleve(base, ressource, nom, classe)) return {};
    return classe.empty() ? nom : nom + " (" + classe + ")";
  }
  if (genre > GrilleEleve) return {};
  // The title format of the labels.
  std::string texte = labelSansEspaces(
      TLibellesRessources(base).LibelleRessource(static_cast<std::uint8_t>(genre - 1), ressource, 5, 2));
  if (genre == GrilleProfesseur && disciplines && !texte.empty()) {
    const std::string libelle =
        labelSansEspaces(TAccesProfesseurs::Texte(base, ressource, TexteProfesseur::Discipline));
    const std::string nom =
        labelSansEspaces(TAccesProfesseurs::Texte(base, ressource, TexteProfesseur::NomDiscipline));
    if (!libelle.empty()) texte += " (" + libelle + ")";
    else if (!nom.empty()) texte += " (" + nom + ")";
  }
  return texte;
}

TDecorationsTitre DecorationsTitre(const TEtatTitre& etat,
                                   const std::function<std::string(const std::string&)>& decorer) {
  TDecorationsTitre d;
  const auto decore = [&](const std::string& t) { return decorer ? decorer(t) : t; };
  if (etat.Genre == GrilleAucun || etat.Ressource == 0) {
    // No resource: the window's empty title, and none of the resource's buttons.
    d.Caption = decore(std::string());
    return d;
  }
  if (etat.ModeCoursEnEchec || etat.ModeSalleMultiple) {
    d.CaptionEmploiDuTemps = etat.Texte + " - " + TraduireOuCle("WinGrLabEmploiDuTemps");
  } else {
    d.Caption = etat.Garder ? etat.Texte : decore(etat.Texte);
  }
  d.BasculeCours = (etat.Genre == GrilleClasse || etat.Genre == GrillePartie) && !etat.ModeDiagnostic;
  d.PartiesLieesVisible = etat.Genre == GrillePartie && !etat.ModeDiagnostic;
  if (etat.AfficherCoursDesPartiesLiees) {
    d.ImagePartiesLiees = "MasquerCoursDesPartiesLiees";
    d.HintPartiesLiees = TraduireOuCle("WinGrLabMasquerPartiesLiees");
  } else {
    d.ImagePartiesLiees = "AfficherCoursDesPartiesLiees";
    d.HintPartiesLiees = TraduireOuCle("WinGrLabAfficherPartiesLiees");
  }
  d.ConfigurationVisible = etat.AvecConfiguration && !etat.ModeDiagnostic;
  d.HintConfiguration = TraduireOuCle("WinGrLabConfigurerZOK");
  return d;
}

TBasculeCours BasculeCours(std::uint8_t genre, bool afficherCoursDesParties, bool afficherCoursDesClasses) {
  TBasculeCours b;
  if (genre == GrilleClasse) {
    b.AfficherCoursSelection = !afficherCoursDesParties;
    b.Hint = TraduireOuCle(afficherCoursDesParties ? "WinGrLabMasquerParties" : "WinGrLabAfficherParties");
  } else if (genre == GrillePartie) {
    b.AfficherCoursSelection = !afficherCoursDesClasses;
    b.Hint = TraduireOuCle(afficherCoursDesClasses ? "WinGrLabMasquerClasses" : "WinGrLabAfficherClasses");
  }
  return b;
}

bool PiedsDeColonneVisibles(std::uint8_t genre, std::uint32_t ressource, std::int32_t matin, std::int32_t apresMidi,
                            std::int32_t journee) {
  return (genre == GrilleClasse || genre == GrillePartie) && ressource != 0 &&
         (matin != 0 || apresMidi != 0 || journee != 0);
}

void LimitesPoidsBase(TNetBase* base, std::int32_t& matin, std::int32_t& apresMidi, std::int32_t& journee) {
  matin = apresMidi = journee = 0;
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  if (zok == nullptr) return;
  TParametresRegles regles;
  LireLimitesPoids(zok->Infos().InfoPoids, regles);
  const auto limite = [](std::int32_t v) { return v > 0 ? v : 0; };
  matin = limite(regles.LimiteMatin);
  apresMidi = limite(regles.LimiteApMidi);
  journee = limite(regles.LimiteJournee);
}

int TaillePolicePieds(int niveauZoom, bool grandesPolices) {
  static constexpr int tailles[] = {6, 7, 7, 8, 8, 8, 9};
  const int niveau = std::clamp(niveauZoom, 1, 7);
  return tailles[niveau - 1] - (grandesPolices ? 0 : 1);
}

std::array<TZonePied, 7> DispositionPieds(bool visible, int gaucheCellules, int largeurColonne,
                                          const std::array<bool, 7>& joursOuvres) {
  std::array<TZonePied, 7> zones{};
  if (!visible) return zones;
  int x = gaucheCellules;
  for (std::size_t i = 0; i < zones.size(); ++i) {
    if (!joursOuvres[i]) continue;
    zones[i] = {x, largeurColonne, true};
    x += largeurColonne;
  }
  return zones;
}

TDispositionPanneau DispositionPanneau(int largeur, int hauteur, int hauteurTitre, bool choixVisible,
                                       int nombreCalendriers, bool piedsVisibles) {
  TDispositionPanneau d;
  d.Titre = {0, 0, largeur - 4, hauteurTitre};
  const int hauteurChoix = choixVisible ? 20 * nombreCalendriers : 0;
  const int hauteurPieds = piedsVisibles ? 20 : 0;
  d.Grille.X = 0;
  d.Grille.Y = hauteurTitre + 3;
  d.Grille.Largeur = d.Titre.Largeur;
  d.Grille.Hauteur =
      std::max(0, hauteur - hauteurTitre - (choixVisible ? hauteurChoix + 3 : 0) - hauteurPieds - 5);
  d.Pieds = {0, d.Grille.Y + d.Grille.Hauteur, piedsVisibles ? largeur : 0, hauteurPieds};
  d.Choix = {d.Titre.X + 5, d.Pieds.Y + d.Pieds.Hauteur, d.Titre.Largeur - 10, hauteurChoix};
  return d;
}

bool ChoixPeriodesOffert(TNetBase* base, bool autorise, std::uint8_t genre, std::uint32_t ressource) {
  if (!autorise || base == nullptr || genre == GrilleAucun || ressource == 0 || genre > GrilleEleve) return false;
  if (genre == GrilleEleve) {
    std::string nom, classe;
    return labelEleve(base, ressource, nom, classe) && !nom.empty() && !classe.empty();
  }
  return !TLibellesRessources(base).LibelleRessource(static_cast<std::uint8_t>(genre - 1), ressource, 2, 2).empty();
}

TAnneeGrille::TAnneeGrille(TNetBase* base, std::uint32_t calendrierGrille,
                           const TypeDomaineHebdomadaire& semainesGrille) {
  if (base == nullptr) return;
  const TGrilleSemaine grille = GrilleDeBase(base);
  Premier = grille.DebutAnnee;
  Dernier = grille.FinAnnee > grille.DebutAnnee ? grille.FinAnnee
                                                : periodes::DernierJourDe(grille.DebutAnnee, DerniereSemaineAnnee);
  const std::uint32_t nombre = std::min(TCalendrier::Nombre(base), labelRangsMax);
  AvecSelection =
      calendrierGrille != TCalendrier::NumeroVide() && semainesGrille != TypeDomaineHebdomadaire::AnneeEntiere();
  const TypeDomaineHebdomadaire actives = base->Contexte() != nullptr
                                              ? DomaineAffiche(*base->Contexte(), base->GetNumero()).Domaine
                                              : TypeDomaineHebdomadaire::AnneeEntiere();
  for (std::uint32_t rang = 1; rang <= nombre; ++rang) {
    const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, rang);
    std::vector<TypeDomaineHebdomadaire> semaines;
    // The row's marked weeks: the active period's weeks that its calendar's periods cover, but
    // the weeks of its closed periods.
    TypeDomaineHebdomadaire couvertes, cloturees;
    for (const std::uint32_t p : TCalendrier::GetPeriodes(base, calendrier, false)) {
      semaines.push_back(TPeriode::GetDomaine(base, p));
      couvertes = couvertes | semaines.back();
      if (TPeriode::EstCloturee(base, p)) cloturees = cloturees | semaines.back();
    }
    Periodes_.push_back(std::move(semaines));
    if (!AvecSelection) Selections.push_back(TypeDomaineHebdomadaire::AnneeEntiere());
    else Selections.push_back(calendrier == calendrierGrille ? semainesGrille : TypeDomaineHebdomadaire{});
    Marques.push_back((actives & couvertes) - cloturees);
  }
}

std::vector<TypeDomaineHebdomadaire> TAnneeGrille::Periodes(int calendrier) const {
  return calendrier >= 1 && static_cast<std::size_t>(calendrier) <= Periodes_.size()
             ? Periodes_[static_cast<std::size_t>(calendrier) - 1]
             : std::vector<TypeDomaineHebdomadaire>{};
}

TypeDomaineHebdomadaire TAnneeGrille::Selection(int calendrier) const {
  return calendrier >= 1 && static_cast<std::size_t>(calendrier) <= Selections.size()
             ? Selections[static_cast<std::size_t>(calendrier) - 1]
             : TypeDomaineHebdomadaire{};
}

TypeDomaineHebdomadaire TAnneeGrille::Marque(int calendrier) const {
  return calendrier >= 1 && static_cast<std::size_t>(calendrier) <= Marques.size()
             ? Marques[static_cast<std::size_t>(calendrier) - 1]
             : TypeDomaineHebdomadaire{};
}

TypeDomaineHebdomadaire SemainesNormalisees(TNetBase* base, const TypeDomaineHebdomadaire& semaines) {
  if (semaines.EstVide() || (base != nullptr && semaines == SemainesAnnee(base)))
    return TypeDomaineHebdomadaire::AnneeEntiere();
  return semaines;
}

TChoixPeriodeGrille ChoisirPeriode(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                   std::uint32_t calendrierGrille, int rang, const TypeDomaineHebdomadaire& semaines) {
  TChoixPeriodeGrille choix;
  if (base == nullptr || TablePeriodes(base) == nullptr || TPeriode::Nombre(base) <= 1) return choix;
  const TypeDomaineHebdomadaire d = SemainesNormalisees(base, semaines);
  if (d == TypeDomaineHebdomadaire::AnneeEntiere()) {
    choix.Change = true;
    choix.Calendrier = calendrierGrille;
    bool sansCalendrier = genre == GrilleProfesseur || genre == GrilleSalle;
    if (genre == GrilleEleve) {
      std::string nom, classe;
      sansCalendrier = !labelEleve(base, ressource, nom, classe) || classe.empty();
    }
    if (sansCalendrier) choix.Calendrier = TCalendrier::NumeroVide();
    choix.Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
    choix.Periode = TPeriode::NumeroAnneeComplete(base);
    choix.GenrePeriode = 1;
    return choix;
  }
  if (rang < 1) return choix;
  const std::uint32_t calendrier = TCalendrier::NumeroDeRang(base, static_cast<std::uint32_t>(rang));
  if (calendrier == TCalendrier::NumeroVide()) return choix;
  const std::int32_t premiere = TMethodesDomaine::PremiereSemaine(d);
  if (premiere == 0) return choix;
  for (const std::uint32_t p : TCalendrier::GetPeriodes(base, calendrier, true)) {
    if (TPeriode::EstAnneeComplete(base, p)) continue;
    if (!TPeriode::GetDomaine(base, p).Contient(premiere)) continue;
    choix.Change = true;
    choix.Calendrier = calendrier;
    choix.Semaines = TPeriode::GetDomaine(base, p);
    choix.Periode = p;
    choix.GenrePeriode = 2;
    return choix;
  }
  return choix;
}

}  // namespace brevanor::grillelabel
