#include "daily/studyhall/Permanence.h"

#include <algorithm>
#include <cmath>

#include "daily/studyhall/PlagesPermanence.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/SourceCoursBase.h"
#include "model/absences/Absences.h"
#include "model/absences/PlacesAnnuelles.h"
#include "model/administration/Regimes.h"
#include "model/courses/Classes.h"
#include "model/courses/Effectifs.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/timetable/MarquesExtraction.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TPermanence, TObjetInterfacable)
BV_DEFINIR_CLASSE(TPermanenceClasse, TPermanence)
BV_DEFINIR_CLASSE(TPermanenceClasseSemaine, TPermanenceClasse)
BV_DEFINIR_CLASSE(TPermanenceClasseDomaine, TPermanenceClasse, IOptimiseurEvaluationPermanence, IOptimiseurEvaluation)
BV_DEFINIR_CLASSE(TPermanenceEleve, TPermanence)
BV_DEFINIR_CLASSE(TPermanenceEleveSemaine, TPermanenceEleve)
BV_DEFINIR_CLASSE(TPermanenceEleveDomaine, TPermanenceEleve, IOptimiseurEvaluationPermanence, IOptimiseurEvaluation)

namespace {

constexpr std::uint8_t pmClasse = 2, pmPartie = 3;

TypeDomaineHebdomadaire pmPremiereSemaine(const TypeDomaineHebdomadaire& d) {
  const std::int32_t s = TMethodesDomaine::PremiereSemaine(d);
  return s >= PremiereSemaineAnnee && s <= DerniereSemaineAnnee ? TypeDomaineHebdomadaire::Intervalle(s, s)
                                                                 : TypeDomaineHebdomadaire{};
}

}  // namespace

std::unique_ptr<TPermanence> TPermanence::Creer(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                                bool uneSemaine, bool eleves, std::shared_ptr<TSourceCoursBase> source) {
  if (uneSemaine)
    return eleves ? std::unique_ptr<TPermanence>(std::make_unique<TPermanenceEleveSemaine>(base, semaines, source))
                  : std::make_unique<TPermanenceClasseSemaine>(base, semaines, source);
  return eleves ? std::unique_ptr<TPermanence>(std::make_unique<TPermanenceEleveDomaine>(base, semaines, source))
                : std::make_unique<TPermanenceClasseDomaine>(base, semaines, source);
}

TPermanence::TPermanence(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool uneSemaine, bool eleves,
                         std::shared_ptr<TSourceCoursBase> source)
    : BaseModele(base), Source(std::move(source)), UneSemaine(uneSemaine), Eleves(eleves) {
  GrilleModele = GrilleDeBase(base);
  for (std::size_t i = 0; i < 3; ++i) Frequences[i] = MotDe(GrilleModele.DomainesFrequences[i]);
  if (Source == nullptr) Source = std::make_shared<TSourceCoursBase>(base);
  Places = std::make_unique<TPlacesAnnuelles>(GrilleModele, base);
  TypeDomaineHebdomadaire d = semaines.EstVide() ? GrilleModele.DomainesFrequences[0] : semaines;
  if (d.EstVide()) d = TypeDomaineHebdomadaire::AnneeEntiere();
  SetDomaine(uneSemaine ? pmPremiereSemaine(d) : d);
  PremierDepart = GrilleModele.PasParJour;
  if (eleves) SelectionClasses = 0, Entite = EntiteEleves;
}

TPermanence::~TPermanence() = default;

void TPermanence::SetSemaine(std::int32_t semaine) {
  if (semaine < PremiereSemaineAnnee || semaine > DerniereSemaineAnnee) return;
  if (UneSemaine) {
    SetDomaine(TypeDomaineHebdomadaire::Intervalle(semaine, semaine));
  } else {
    Domaine.Inclure(semaine);
    Semaine = TMethodesDomaine::PremiereSemaine(Domaine);
  }
}

void TPermanence::SetDomaine(const TypeDomaineHebdomadaire& semaines) {
  Domaine = semaines;
  Semaine = TMethodesDomaine::PremiereSemaine(semaines);
}

void TPermanence::SetClassesChoisies(std::vector<std::uint32_t> classes, std::vector<std::uint32_t> parties) {
  std::sort(classes.begin(), classes.end());
  std::sort(parties.begin(), parties.end());
  ClassesChoisies = std::move(classes);
  PartiesChoisies = std::move(parties);
}

void TPermanence::SetEntite(std::uint8_t entite) {
  if (entite == Entite) return;
  const bool calculees = StatistiquesCalculees();
  Entite = entite;
  if (calculees) CalculerStatistiques();
}

std::uint32_t TPermanence::SetBorneRamassage(bool arrivee, std::uint32_t pas) {
  if (arrivee) {
    if (pas < PremierDepart) DerniereArrivee = pas;
    return DerniereArrivee;
  }
  if (pas > DerniereArrivee && pas <= GrilleModele.PasParJour) PremierDepart = pas;
  return PremierDepart;
}

std::uint8_t TPermanence::Alternance() const {
  if (!UneSemaine) return 2;
  if (GrilleModele.DomainesFrequences[1].Contient(Semaine)) return 0;
  if (GrilleModele.DomainesFrequences[2].Contient(Semaine)) return 1;
  return 0;
}

void TPermanence::Vider() {
  MoyenneStat = EcartTypeStat = 0;
  MinimumStat = MinimumNonCalcule;
  MaximumStat = NombreMaximumStat = 0;
  PlagesParPlace.clear();
  PlagesPossedees.clear();
  for (auto& m : InfosParRessource) m.clear();
  for (auto& r : Ressources) r.clear();
}

bool TPermanence::Calculer() {
  Vider();
  return Motifs != 0;
}

void TPermanence::AjouterRessource(std::uint8_t genre, std::uint32_t numero) {
  if (genre == pmClasse || genre == pmPartie) InsererTrie(Ressources[genre - pmClasse], numero);
}

void TPermanence::AffecterPlage(std::uint32_t place, TPlagePermanence* plage) {
  if (plage != nullptr) PlagesParPlace[place] = plage;
}

TPlagePermanence* TPermanence::GetPlage(std::uint32_t place) const {
  const auto it = PlagesParPlace.find(place);
  return it != PlagesParPlace.end() ? it->second : nullptr;
}

std::unique_ptr<TListePlagePermanence> TPermanence::ListePlages() const {
  auto liste = std::make_unique<TListePlagePermanence>();
  for (const auto& p : PlagesPossedees) liste->Ajouter(p.get());
  return liste;
}

bool TPermanence::RessourceSuivante(std::int32_t& indice, std::uint8_t& genre, std::uint32_t& numero) const {
  const std::size_t n = Ressources[0].size() + Ressources[1].size();
  if (indice < -1 || static_cast<std::size_t>(indice + 1) >= n) {
    indice = -1;
    return false;
  }
  ++indice;
  const auto i = static_cast<std::size_t>(indice);
  if (i < Ressources[0].size())
    genre = pmClasse, numero = Ressources[0][i];
  else
    genre = pmPartie, numero = Ressources[1][i - Ressources[0].size()];
  return true;
}

// ---- What the ranges read

TInfosRessource* TPermanence::InfosRessource(std::uint8_t genre, std::uint32_t numero) {
  if (genre != pmClasse && genre != pmPartie) return nullptr;
  auto& infos = InfosParRessource[genre - pmClasse];
  const auto it = infos.find(numero);
  if (it != infos.end()) return it->second.get();
  auto r = std::make_unique<TInfosRessource>();
  r->Genre = genre, r->Numero = numero;
  const std::uint32_t places = PlacesParSemaine();
  const TMotSemaines semaines = MotDe(Domaine);
  if (Source->ExisteRessource(genre, numero)) {
    RemplirSemaineSimpleParLiens(*Source, Source.get(), Frequences, places, genre, numero, LiensGroupes, semaines,
                                 false, r->GrilleNormale);
    if (UneSemaine)
      RemplirSemaineSimpleParLiens(*Source, Source.get(), Frequences, places, genre, numero, LiensGroupes, semaines,
                                   true, r->GrilleReelle);
    if (genre == pmClasse) {
      const auto parties = Source->PartiesDeClasse(numero);
      for (std::uint32_t p : parties)
        if (!Source->EstClasseParDefaut(p)) r->Parties.push_back(p);
    } else {
      r->Classe = Source->ClasseDePartie(numero);
      const auto liees = Source->PartiesLiees(numero);
      r->Parties.assign(liees.begin(), liees.end());
      for (std::uint32_t autre : Source->PartiesDeClasse(r->Classe))
        if (autre != numero && Source->PartiesLieesEntre(autre, numero)) r->Parties.push_back(autre);
      std::sort(r->Parties.begin(), r->Parties.end());
      r->Parties.erase(std::unique(r->Parties.begin(), r->Parties.end()), r->Parties.end());
    }
  } else {
    for (auto& g : r->GrilleNormale) g.assign(places, 0);
  }
  if (r->GrilleReelle[0].empty()) r->GrilleReelle = r->GrilleNormale;
  r->Jours.resize(GrilleModele.NombreJours);
  TInfosRessource* brut = r.get();
  infos.emplace(numero, std::move(r));
  return brut;
}

bool TPermanence::EstPlaceFeriee(std::uint32_t place) const { return UneSemaine && Places->EstPlaceFeriee(place, Semaine); }

bool TPermanence::PlaceDansDemiJourneeNonOuvree(std::uint32_t place) const {
  const std::uint32_t ppj = GrilleModele.PasParJour;
  if (ppj == 0) return true;
  const std::uint32_t jour = place / ppj, pas = place % ppj;
  const bool matin = GrilleModele.Ouvree(jour, 0), apres = GrilleModele.Ouvree(jour, 1);
  if (pas < GrilleModele.FinMatin && pas < GrilleModele.DebutApresMidi) return !matin;
  if (pas >= GrilleModele.DebutApresMidi && pas >= GrilleModele.FinMatin) return !apres;
  if (pas < GrilleModele.FinMatin) return !matin && !apres;  // both morning and afternoon
  return !matin && !apres;                                    // the mid-day steps
}

bool TPermanence::JourNonOuvre(std::uint32_t jour) const {
  return !GrilleModele.Ouvree(jour, 0) && !GrilleModele.Ouvree(jour, 1);
}

bool TPermanence::EstPlacePause(std::uint32_t place) const {
  const std::uint32_t ppj = GrilleModele.PasParJour;
  if (ppj == 0) return false;
  const std::uint32_t pas = place % ppj;
  return pas >= GrilleModele.FinMatin && pas < GrilleModele.DebutApresMidi;
}

bool TPermanence::EstCoursPermanence(std::uint32_t cours) const {
  TCoursMoteur c;
  return cours != 0 && cours != CoursMultiplesCase && Source->LireCours(cours, c) && c.StatutCours == StatutPermanence;
}

bool TPermanence::EstCoursModifie(std::uint32_t cours) const {
  return cours != 0 && cours != CoursMultiplesCase && UneSemaine && Source->CoursModifieSurDomaine(cours, MotDe(Domaine));
}

bool TPermanence::ACoursDe(const TInfosRessource& r, std::uint32_t place, std::uint8_t alternance, bool pourPlages) const {
  const auto valeur = [&](const TypeZOKRessource& g, std::size_t moitie) -> std::uint32_t {
    return place < g[moitie].size() ? g[moitie][place] & MasqueValeurCase : 0;
  };
  if (UneSemaine) {
    const std::size_t moitie = alternance == 1 ? 1 : 0;
    const std::uint32_t reel = valeur(r.GrilleReelle, moitie);
    if (reel != 0) return !((Motifs & MotifCoursPermanence) != 0 && EstCoursPermanence(reel));
    const std::uint32_t normal = valeur(r.GrilleNormale, moitie);
    return normal != 0 && EstCoursModifie(normal) && (Motifs & MotifCoursNonRemplaces) == 0;
  }
  const bool a = valeur(r.GrilleNormale, 0) != 0, b = valeur(r.GrilleNormale, 1) != 0;
  if (alternance == 0) return a;
  if (alternance == 1) return b;
  return pourPlages ? a || b : a && b;
}

bool TPermanence::ACours(const TInfosRessource& r, std::uint32_t place, std::uint8_t alternance, bool pourPlages) {
  if (ACoursDe(r, place, alternance, pourPlages)) return true;
  if (r.Genre != pmPartie || r.Classe == 0) return false;
  const TInfosRessource* c = InfosRessource(pmClasse, r.Classe);
  return c != nullptr && ACoursDe(*c, place, alternance, pourPlages);
}

bool TPermanence::EstAbsente(std::uint8_t genre, std::uint32_t numero, std::uint32_t place) {
  if (!UneSemaine) return false;
  const std::uint32_t annuelle = Places->PlaceAnnuelle(place, Semaine);
  if (annuelle == PlaceAnnuelleAucune) return false;
  return EstAbsentSurPlaces(BaseModele, genre == pmClasse ? GA_AbsClasse : GA_AbsPartie, numero, annuelle, annuelle,
                            true);
}

bool TPermanence::DansPlage(const TInfosRessource& r, std::uint32_t place) const {
  const std::uint32_t ppj = GrilleModele.PasParJour;
  if (ppj == 0) return false;
  const std::uint32_t jour = place / ppj, pas = place % ppj;
  if (jour >= r.Jours.size() || !r.Jours[jour].Cours) return false;
  if ((Plages & PlageDebutFin) != 0) return true;
  return pas >= r.Jours[jour].Debut && pas <= r.Jours[jour].Fin;
}

bool TPermanence::SontPartiesLiees(std::uint32_t a, std::uint32_t b) { return Source->PartiesLieesEntre(a, b); }

std::uint32_t TPermanence::Effectif(std::uint8_t genre, std::uint32_t numero) const {
  return EffectifRessourceNumero(BaseModele, genre, numero);
}

std::uint32_t TPermanence::ClasseDEleve(std::uint32_t eleve) const {
  return TRelationRessourceEleve::ClasseDEleve(BaseModele, eleve);
}

// The day spans of a group: from the end of its first block of courses of the day to the start
// of its last one.
void TPermanence::CalculerJournees(TInfosRessource& r) {
  const std::uint32_t ppj = GrilleModele.PasParJour;
  const bool parSemaines = !UneSemaine;
  const auto semaines = [&](const TInfosRessource& g, std::uint32_t place) {
    const auto v = [&](std::size_t m) { return place < g.GrilleNormale[m].size() && (g.GrilleNormale[m][place] & MasqueValeurCase) != 0; };
    return std::uint8_t((v(0) ? 1 : 0) | (v(1) ? 2 : 0));
  };
  const auto calculer = [&](std::uint32_t jour, bool seul, bool& cours, std::uint32_t& debut, std::uint32_t& fin) {
    cours = false;
    const auto aCours = [&](std::uint32_t pas) {
      const std::uint32_t place = jour * ppj + pas;
      return seul ? ACoursDe(r, place, Alternance(), true) : ACours(r, place, Alternance(), true);
    };
    std::uint32_t pas = 0;
    while (pas < ppj && !aCours(pas)) ++pas;
    if (pas >= ppj) return;
    cours = true;
    const std::uint8_t premieres = parSemaines ? semaines(r, jour * ppj + pas) : 0;
    ++pas;
    while (pas < ppj && aCours(pas)) {
      if (parSemaines) {
        const std::uint8_t s = semaines(r, jour * ppj + pas);
        if (s != premieres && s != 3) break;
      }
      ++pas;
    }
    debut = pas;
    std::int64_t k = static_cast<std::int64_t>(ppj) - 1;
    while (k >= 0 && !aCours(static_cast<std::uint32_t>(k))) --k;
    while (k >= 0 && aCours(static_cast<std::uint32_t>(k))) --k;
    fin = k < 0 ? 0 : static_cast<std::uint32_t>(k);
    if (k < 0) debut = 1, fin = 0;  // one block: no span
  };
  for (std::uint32_t jour = 0; jour < r.Jours.size(); ++jour) {
    TInfosRessource::TJour& j = r.Jours[jour];
    j = {};
    if (ppj == 0 || JourNonOuvre(jour) || (UneSemaine && EstPlaceFeriee(jour * ppj))) continue;
    calculer(jour, false, j.Cours, j.Debut, j.Fin);
    if (r.Genre == pmPartie && !r.Parties.empty()) {
      bool cours = false;
      std::uint32_t debut = 0, fin = 0;
      calculer(jour, true, cours, debut, fin);
      j.AvecSecondDebut = cours;
      j.SecondDebut = debut;
    }
  }
}

void TPermanence::ConstruirePlages() {
  for (std::uint32_t place = 0; place < PlacesParSemaine(); ++place) {
    std::unique_ptr<TPlagePermanence> plage = CreerPlage(place, nullptr, nullptr);
    if (plage == nullptr) continue;
    AffecterPlage(place, plage.get());
    PlagesPossedees.push_back(std::move(plage));
  }
}

void TPermanence::Fusionner() {
  const std::uint32_t ppj = GrilleModele.PasParJour;
  for (std::uint32_t place = 1; ppj != 0 && place < PlacesParSemaine(); ++place) {
    if (place % ppj == 0) continue;
    TPlagePermanence* avant = GetPlage(place - 1);
    TPlagePermanence* ici = GetPlage(place);
    if (avant == nullptr || ici == nullptr || avant == ici || !avant->EstEgale(*ici)) continue;
    avant->SetDuree(avant->GetDuree() + ici->GetDuree());
    PlagesParPlace[place] = avant;
    std::erase_if(PlagesPossedees, [ici](const std::unique_ptr<TPlagePermanence>& p) { return p.get() == ici; });
  }
}

void TPermanence::CalculerStatistiques() {
  std::uint32_t n = 0, minimum = MinimumNonCalcule, maximum = 0, nombreMaximum = 0;
  double somme = 0, carres = 0;
  for (std::uint32_t place = 0; place < PlacesParSemaine(); ++place) {
    TPlagePermanence* p = GetPlage(place);
    if (p == nullptr || !p->Active) continue;
    const std::uint32_t a = p->Effectif();
    if (a == 0 && (Plages & PlageDebutFin) == 0 && !p->Occupee) continue;
    ++n;
    minimum = std::min(minimum, a);
    if (nombreMaximum == 0 || a > maximum) {
      maximum = a;
      nombreMaximum = 1;
    } else if (a == maximum) {
      ++nombreMaximum;
    }
    somme += a;
    carres += static_cast<double>(a) * a;
  }
  if (n == 0) {
    MoyenneStat = EcartTypeStat = 0;
    MinimumStat = MinimumNonCalcule;
    MaximumStat = NombreMaximumStat = 0;
    return;
  }
  MoyenneStat = somme / n;
  const double variance = carres / n - MoyenneStat * MoyenneStat;
  EcartTypeStat = variance > 0 ? std::sqrt(variance) : 0;
  MinimumStat = minimum, MaximumStat = maximum, NombreMaximumStat = nombreMaximum;
}

void TPermanence::Statistiques(double& moyenne, double& ecartType, std::uint32_t& nombreMaximum,
                               std::uint32_t& maximum, std::uint32_t& minimum) {
  if (!StatistiquesCalculees()) CalculerStatistiques();
  moyenne = MoyenneStat, ecartType = EcartTypeStat, nombreMaximum = NombreMaximumStat, maximum = MaximumStat,
  minimum = MinimumStat;
}

double TPermanence::GetMoyenne() {
  if (!StatistiquesCalculees()) CalculerStatistiques();
  return MoyenneStat;
}
double TPermanence::GetEcartType() {
  if (!StatistiquesCalculees()) CalculerStatistiques();
  return EcartTypeStat;
}
std::uint32_t TPermanence::GetMinimum() {
  if (!StatistiquesCalculees()) CalculerStatistiques();
  return MinimumStat;
}
std::uint32_t TPermanence::GetMaximum() {
  if (!StatistiquesCalculees()) CalculerStatistiques();
  return MaximumStat;
}
std::uint32_t TPermanence::GetNombreMaximum() {
  if (!StatistiquesCalculees()) CalculerStatistiques();
  return NombreMaximumStat;
}

bool TPermanence::MeilleurQue(IOptimiseurEvaluationPermanence& autre) {
  const std::uint32_t m = GetMaximum(), mo = autre.Maximum();
  if (m != mo) return m < mo;
  const std::uint32_t n = GetNombreMaximum(), no = autre.NombreMaximum();
  if (n != no) return n < no;
  return GetEcartType() + GetMoyenne() < autre.Moyenne() + autre.EcartType();
}

bool TPermanence::HorsAnnee() const { return UneSemaine && !GrilleModele.DomainesFrequences[0].Contient(Semaine); }

void TPermanence::TerminerCalcul() {
  ConstruirePlages();
  if (UneSemaine)
    Fusionner();
  else
    CalculerStatistiques();
}

// ---- By class

bool TPermanenceClasse::Calculer() {
  if (!TPermanence::Calculer()) return false;
  if (HorsAnnee()) return false;
  for (std::uint32_t classe : Source->RessourcesDuGenre(pmClasse)) {
    TypeClasse article;
    if (!TAccesClasses::LireArticle(BaseModele, classe, article) || TAccesClasses::EstVideArticle(article)) continue;
    const bool prise = SelectionClasses == 0 || (SelectionClasses == 2 && article.EstExtraite != 0) ||
                       (SelectionClasses == 1 && ContientTrie(ClassesChoisies, classe));
    if (!prise) continue;
    AjouterRessource(pmClasse, classe);
    for (std::uint32_t p : Source->PartiesDeClasse(classe))
      if (!Source->EstClasseParDefaut(p)) AjouterRessource(pmPartie, p);
  }
  if (SelectionClasses == 1)
    for (std::uint32_t p : PartiesChoisies) {
      if (!Source->ExisteRessource(pmPartie, p)) continue;
      AjouterRessource(pmPartie, p);
      if (const std::uint32_t c = Source->ClasseDePartie(p)) AjouterRessource(pmClasse, c);
    }
  for (std::size_t g = 0; g < 2; ++g)
    for (std::uint32_t n : Ressources[g]) CalculerJournees(*InfosRessource(static_cast<std::uint8_t>(pmClasse + g), n));
  TerminerCalcul();
  return true;
}

std::unique_ptr<TPlagePermanence> TPermanenceClasse::CreerPlage(std::uint32_t place, const std::vector<std::uint32_t>*,
                                                                const std::vector<std::uint32_t>*) {
  if (PlaceDansDemiJourneeNonOuvree(place)) return nullptr;
  std::unique_ptr<TPlagePermanenceClasse> plage;
  if (UneSemaine) {
    if (EstPlaceFeriee(place) || ((Plages & PlageDemiPension) == 0 && EstPlacePause(place))) return nullptr;
    plage = std::make_unique<TPlagePermanenceClasseSemaine>(place, this);
  } else {
    plage = std::make_unique<TPlagePermanenceClasseDomaine>(place, this);
  }
  for (std::size_t g = 0; g < 2; ++g)
    for (std::uint32_t n : Ressources[g]) plage->EvaluerRessource(static_cast<std::uint8_t>(pmClasse + g), n);
  if (UneSemaine && plage->NombreRessources() == 0) return nullptr;
  return plage;
}

// ---- By student

TPermanenceEleve::TPermanenceEleve(TNetBase* base, const TypeDomaineHebdomadaire& semaines, bool uneSemaine,
                                   std::shared_ptr<TSourceCoursBase> source)
    : TPermanence(base, semaines, uneSemaine, true, std::move(source)) {}

void TPermanenceEleve::SetRegimes(const std::vector<std::uint32_t>& regimes) {
  Regimes.clear();
  std::vector<std::uint32_t> existants;
  for (const auto& [libelle, numero] : TRegime::RemplirListe(BaseModele)) InsererTrie(existants, numero);
  for (std::uint32_t r : regimes)
    if (ContientTrie(existants, r)) InsererTrie(Regimes, r);
}

void TPermanenceEleve::Vider() {
  TPermanence::Vider();
  Retenus.clear();
  Presents.clear();
}

bool TPermanenceEleve::Calculer() {
  if (!TPermanence::Calculer()) return false;
  if (HorsAnnee()) return false;
  const std::uint32_t n = TEleve::Nombre(BaseModele);
  for (std::uint32_t e = 1; e <= n; ++e) {
    TypeEleve article;
    if (!TEleve::LireArticle(BaseModele, e, article) || !ContientTrie(Regimes, article.InfosScolarite[0].Regime)) continue;
    InsererTrie(Retenus, e);
    const auto inscrire = [&](std::uint8_t genre, std::uint32_t ressource) {
      if (ressource == 0 || !Source->ExisteRessource(genre, ressource)) return;
      AjouterRessource(genre, ressource);
      InsererTrie(InfosRessource(genre, ressource)->Eleves, e);
    };
    inscrire(pmClasse, TRelationRessourceEleve::ClasseDEleve(BaseModele, e));
    for (std::uint32_t p : TRelationRessourceEleve::PartiesDEleve(BaseModele, e)) inscrire(pmPartie, p);
  }
  TerminerCalcul();
  return true;
}

bool TPermanenceEleve::JourExclu(std::uint32_t jour) const {
  return JourNonOuvre(jour) || (UneSemaine && EstPlaceFeriee(jour * GrilleModele.PasParJour));
}

std::vector<std::uint32_t> TPermanenceEleve::ElevesEnPermanence(std::uint32_t place) {
  std::vector<std::uint32_t> permanence, occupes;
  const auto joindre = [](std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    std::vector<std::uint32_t> u;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(u));
    a.swap(u);
  };
  const bool option2 = (Plages & PlageIndisponible) != 0;
  for (std::size_t g = 0; g < 2; ++g)
    for (std::uint32_t n : Ressources[g]) {
      const auto genre = static_cast<std::uint8_t>(pmClasse + g);
      TInfosRessource& r = *InfosRessource(genre, n);
      if (r.Eleves.empty()) continue;
      if (UneSemaine) {
        const std::size_t m = Alternance() == 1 ? 1 : 0;
        std::uint32_t normal = 0, fn = 0, reel = 0, fr = 0;
        if (place < r.GrilleNormale[m].size()) DecomposerCaseSemaineSimple(r.GrilleNormale[m][place], normal, fn);
        if (place < r.GrilleReelle[m].size()) DecomposerCaseSemaineSimple(r.GrilleReelle[m][place], reel, fr);
        const bool indisponible = ((fn | fr) & CaseDispoGenre2) != 0;
        if (EstAbsente(genre, n, place)) {
          joindre(occupes, r.Eleves);
        } else if ((Motifs & MotifPlacesSansCours) == 0 || reel != 0 || normal != 0 || (!option2 && indisponible)) {
          const bool permanenceReelle = reel != 0 && EstCoursPermanence(reel);
          if ((Motifs & MotifCoursNonRemplaces) != 0 && reel == 0 && normal != 0 && EstCoursModifie(normal))
            joindre(permanence, r.Eleves);
          else if ((Motifs & MotifCoursPermanence) != 0 && permanenceReelle)
            joindre(permanence, r.Eleves);
          else if (reel != 0)
            joindre(occupes, r.Eleves);
        } else {
          joindre(permanence, r.Eleves);
        }
      } else {
        std::uint32_t a = 0, fa = 0, b = 0, fb = 0;
        if (place < r.GrilleNormale[0].size()) DecomposerCaseSemaineSimple(r.GrilleNormale[0][place], a, fa);
        if (place < r.GrilleNormale[1].size()) DecomposerCaseSemaineSimple(r.GrilleNormale[1][place], b, fb);
        if (a == 0) {
          if (!option2 && (fa & CaseDispoGenre2) != 0) {
            if (b != 0) joindre(occupes, r.Eleves);
            continue;
          }
          if (b == 0) {
            if (option2 || (fb & CaseDispoGenre2) == 0) joindre(permanence, r.Eleves);
            continue;
          }
        }
        if (a != 0 || b != 0) joindre(occupes, r.Eleves);
      }
    }
  std::vector<std::uint32_t> resultat;
  std::set_difference(permanence.begin(), permanence.end(), occupes.begin(), occupes.end(),
                      std::back_inserter(resultat));
  return resultat;
}

void TPermanenceEleve::ConstruirePlages() {
  const std::uint32_t ppj = GrilleModele.PasParJour;
  const std::uint32_t places = PlacesParSemaine();
  Presents.assign(places, {});
  // Who is at school: each group's students from its first to its last course of the day.
  for (std::size_t g = 0; g < 2; ++g)
    for (std::uint32_t n : Ressources[g]) {
      TInfosRessource& r = *InfosRessource(static_cast<std::uint8_t>(pmClasse + g), n);
      for (std::uint32_t jour = 0; ppj != 0 && jour < GrilleModele.NombreJours; ++jour) {
        std::int64_t premier = -1, dernier = -1;
        for (std::uint32_t pas = 0; pas < ppj; ++pas)
          if (ACoursDe(r, jour * ppj + pas, Alternance(), false)) {
            if (premier < 0) premier = pas;
            dernier = pas;
          }
        if (premier < 0) continue;
        if ((Plages & PlageDebutFin) != 0) premier = 0, dernier = ppj - 1;
        for (std::int64_t pas = premier; pas <= dernier; ++pas) {
          std::vector<std::uint32_t>& p = Presents[jour * ppj + static_cast<std::uint32_t>(pas)];
          std::vector<std::uint32_t> u;
          std::set_union(p.begin(), p.end(), r.Eleves.begin(), r.Eleves.end(), std::back_inserter(u));
          p.swap(u);
        }
      }
    }
  for (std::uint32_t jour = 0; ppj != 0 && jour < GrilleModele.NombreJours; ++jour) {
    if (JourExclu(jour)) continue;
    for (std::uint32_t pas = 0; pas < ppj; ++pas) {
      const std::uint32_t place = jour * ppj + pas;
      if (PlaceDansDemiJourneeNonOuvree(place)) continue;
      std::unique_ptr<TPlagePermanence> plage;
      if ((Plages & PlageDemiPension) == 0 && EstPlacePause(place)) {
        if (UneSemaine) continue;
        plage = CreerPlage(place, nullptr, nullptr);
      } else {
        const std::vector<std::uint32_t> eleves = ElevesEnPermanence(place);
        plage = CreerPlage(place, &eleves, &Presents[place]);
      }
      if (plage == nullptr) continue;
      AffecterPlage(place, plage.get());
      PlagesPossedees.push_back(std::move(plage));
    }
  }
}

std::unique_ptr<TPlagePermanence> TPermanenceEleve::CreerPlage(std::uint32_t place,
                                                               const std::vector<std::uint32_t>* eleves,
                                                               const std::vector<std::uint32_t>* presents) {
  if (PlaceDansDemiJourneeNonOuvree(place) || EstPlaceFeriee(place)) return nullptr;
  auto plage = std::make_unique<TPlagePermanenceEleve>(place, this);
  if (eleves == nullptr) {
    plage->Active = plage->Occupee = false;
    return UneSemaine ? nullptr : std::move(plage);
  }
  if (presents != nullptr) {
    std::set_intersection(eleves->begin(), eleves->end(), presents->begin(), presents->end(),
                          std::back_inserter(plage->Eleves));
    plage->Occupee = !presents->empty();
  }
  if (UneSemaine && plage->Eleves.empty()) return nullptr;
  return plage;
}

}  // namespace brevanor
