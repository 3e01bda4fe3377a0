#pragma once
// A school held in flat arrays behind the engine's source interface, built by hand in the
// tests or by the seeded generator of a mid-size school shared with the benchmark.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceCours.h"

namespace brevanor::essai {

// The weeks from the first to the last, every `pas` weeks.
inline TMotSemaines SemainesDe(std::int32_t premiere, std::int32_t derniere, std::int32_t pas = 1) {
  TMotSemaines m = 0;
  for (std::int32_t w = premiere; w <= derniere; w += pas) m |= MotSemaine(w);
  return m;
}

class TEcole : public ISourceCours {
 public:
  // Resources (numbers from 1 in each kind).
  std::uint32_t AjouterRessource(std::uint8_t genre, std::uint32_t simultane = 1) {
    Ressources[genre].push_back({simultane});
    return static_cast<std::uint32_t>(Ressources[genre].size());
  }
  std::uint32_t AjouterPartie(std::uint32_t classe) {
    const std::uint32_t p = AjouterRessource(GenreMoteurPartie);
    Classe[p] = classe;
    Parties[classe].push_back(p);
    return p;
  }
  void LierParties(std::uint32_t a, std::uint32_t b) { Liees[a].push_back(b); }
  void AjouterComposante(std::uint32_t groupe, std::uint8_t genre, std::uint32_t n) {
    Composantes[groupe].push_back({genre, n});
    GroupesDe[{genre, n}].push_back(groupe);
  }
  void MettreDansGroupe(std::uint32_t salle, std::uint32_t groupe) {
    GroupeSalle[salle] = groupe;
    Salles[groupe].push_back(salle);
  }
  // A course; placed when etat is 1 to 3.
  std::uint32_t AjouterCours(TCoursMoteur c) {
    c.Numero = static_cast<std::uint32_t>(Cours.size() + 1);
    if (c.DomainePotentiel == 0) c.DomainePotentiel = c.DomaineCours;
    Cours.push_back(c);
    Tous.push_back(c.Numero);
    if (c.Parente == ParenteFils) Fils[c.CoursPere].push_back(c.Numero);
    return c.Numero;
  }
  TCoursMoteur& Un(std::uint32_t cours) { return Cours[cours - 1]; }
  std::uint32_t Lier(std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource, TMotSemaines semaines = 0) {
    TRelationMoteur r{static_cast<std::uint32_t>(Relations.size() + 1), cours, genre, ressource,
                      semaines != 0 ? semaines : Un(cours).DomainePotentiel, Un(cours).Matiere};
    Relations.push_back(r);
    auto& duCours = ParCours[cours];
    duCours.push_back(r.Numero);
    std::ranges::sort(duCours, [&](std::uint32_t a, std::uint32_t b) {
      const TRelationMoteur &x = Relations[a - 1], &y = Relations[b - 1];
      return std::pair(x.Genre, x.Ressource) < std::pair(y.Genre, y.Ressource) ||
             (std::pair(x.Genre, x.Ressource) == std::pair(y.Genre, y.Ressource) && a < b);
    });
    ParRessource[{genre, ressource}].push_back(r.Numero);
    return r.Numero;
  }
  void Modifier(std::uint32_t cours, TMotSemaines semaines) { Modifies[cours] |= semaines; }
  // The subject a teacher teaches inside the course (the course's own by default).
  void DefinirMatiereRelation(std::uint32_t relation, std::uint32_t matiere) { Relations[relation - 1].Matiere = matiere; }

  bool LireCours(std::uint32_t cours, TCoursMoteur& lu) override {
    if (!ExisteCours(cours)) {
      lu = {};
      return false;
    }
    lu = Cours[cours - 1];
    return true;
  }
  bool ExisteCours(std::uint32_t cours) override { return cours >= 1 && cours <= Cours.size(); }
  std::span<const std::uint32_t> CoursFils(std::uint32_t pere) override { return Chercher(Fils, pere); }
  std::span<const std::uint32_t> TousLesCours() override { return Tous; }
  void EcrireHomogeneite(std::uint32_t cours, std::uint8_t h) override {
    if (ExisteCours(cours)) Un(cours).Homogeneite = h;
  }
  bool LireRelation(std::uint32_t relation, TRelationMoteur& lue) override {
    if (relation < 1 || relation > Relations.size()) return false;
    lue = Relations[relation - 1];
    return true;
  }
  std::span<const std::uint32_t> RelationsDuCours(std::uint32_t cours) override { return Chercher(ParCours, cours); }
  std::span<const std::uint32_t> RelationsDeRessource(std::uint8_t genre, std::uint32_t r) override {
    return Chercher(ParRessource, std::pair(genre, r));
  }
  bool ExisteRessource(std::uint8_t genre, std::uint32_t r) override {
    return genre < NombreGenresMoteur && r >= 1 && r <= Ressources[genre].size();
  }
  std::span<const std::uint32_t> RessourcesDuGenre(std::uint8_t genre) override {
    if (genre >= NombreGenresMoteur) return {};
    auto& tous = TousDuGenre[genre];
    for (std::uint32_t n = static_cast<std::uint32_t>(tous.size()) + 1; n <= Ressources[genre].size(); ++n)
      tous.push_back(n);
    return tous;
  }
  std::uint32_t NombreSimultane(std::uint8_t genre, std::uint32_t r) override {
    return ExisteRessource(genre, r) ? Ressources[genre][r - 1].Simultane : 1;
  }
  std::span<const std::uint32_t> PartiesDeClasse(std::uint32_t classe) override { return Chercher(Parties, classe); }
  std::uint32_t ClasseDePartie(std::uint32_t partie) override {
    const auto it = Classe.find(partie);
    return it != Classe.end() ? it->second : 0;
  }
  std::span<const std::uint32_t> PartiesLiees(std::uint32_t partie) override { return Chercher(Liees, partie); }
  bool EstClasseParDefaut(std::uint32_t) override { return false; }
  void EcrireMarqueCalcul(std::uint32_t partie, std::uint8_t verdict) override { Marques[partie] = verdict; }
  std::uint8_t MarqueCalcul(std::uint32_t partie) override {
    const auto it = Marques.find(partie);
    return it != Marques.end() ? it->second : 0;
  }
  std::span<const TGenreNumeroMoteur> ComposantesGroupe(std::uint32_t groupe) override {
    return Chercher(Composantes, groupe);
  }
  std::span<const std::uint32_t> GroupesDeComposante(std::uint8_t genre, std::uint32_t r) override {
    return Chercher(GroupesDe, std::pair(genre, r));
  }
  std::uint32_t GroupeDeSalle(std::uint32_t salle) override {
    const auto it = GroupeSalle.find(salle);
    return it != GroupeSalle.end() ? it->second : 0;
  }
  std::span<const std::uint32_t> SallesDuGroupe(std::uint32_t groupe) override { return Chercher(Salles, groupe); }
  std::uint32_t SiteDeSalle(std::uint32_t salle) override {
    const auto it = Sites.find(salle);
    return it != Sites.end() ? it->second : 0;
  }
  std::uint32_t RessourceCourante(std::uint8_t genre) override {
    return genre < NombreGenresMoteur ? Courantes[genre] : 0;
  }
  bool CoursModifieSurDomaine(std::uint32_t cours, TMotSemaines semaines) override {
    const auto it = Modifies.find(cours);
    return it != Modifies.end() && (it->second & semaines) != 0;
  }
  TMotSemaines SemainesDansCalendrier(std::uint32_t, TMotSemaines semaines) override { return semaines & Calendrier; }

  // What the school holds, for its copy into a base.
  std::span<const TCoursMoteur> ListeCours() const { return Cours; }
  std::span<const TRelationMoteur> ListeRelations() const { return Relations; }
  std::uint32_t NombreRessources(std::uint8_t genre) const {
    return genre < NombreGenresMoteur ? static_cast<std::uint32_t>(Ressources[genre].size()) : 0;
  }

  std::map<std::uint32_t, std::uint32_t> Sites;
  TMotSemaines Calendrier = MotAnnee;
  // The current record of each kind (0: none).
  std::array<std::uint32_t, NombreGenresMoteur> Courantes{};

 private:
  struct TRessource {
    std::uint32_t Simultane = 1;
  };
  template <class M, class K>
  static auto Chercher(const M& m, const K& k) -> std::span<const typename M::mapped_type::value_type> {
    const auto it = m.find(k);
    if (it == m.end()) return {};
    return it->second;
  }
  std::vector<TRessource> Ressources[NombreGenresMoteur];
  std::vector<std::uint32_t> TousDuGenre[NombreGenresMoteur];
  std::vector<TCoursMoteur> Cours;
  std::vector<std::uint32_t> Tous;
  std::vector<TRelationMoteur> Relations;
  std::map<std::uint32_t, std::vector<std::uint32_t>> Fils, ParCours, Parties, Liees, Salles;
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::vector<std::uint32_t>> ParRessource, GroupesDe;
  std::map<std::uint32_t, std::vector<TGenreNumeroMoteur>> Composantes;
  std::map<std::uint32_t, std::uint32_t> Classe, GroupeSalle;
  std::map<std::uint32_t, std::uint8_t> Marques;
  std::map<std::uint32_t, TMotSemaines> Modifies;
};

// A school whose course `Absent` cannot be read: its reading is all zero, as every source
// gives a course it cannot read.
class TEcoleCoursIlisible : public TEcole {
 public:
  bool LireCours(std::uint32_t cours, TCoursMoteur& lu) override {
    if (cours != Absent) return TEcole::LireCours(cours, lu);
    lu = {};
    return false;
  }
  std::uint32_t Absent = 0;
};

// A mid-size school drawn from a seed: 30 classes of two parts each, 60 teachers, 40 rooms
// (two room groups of 5 rooms, each group taking 5 courses at once), 800 placed courses of 1
// to 3 steps on a grid of `jours` days of `pas` steps, two sites, every course with a
// teacher, a class or a part and a room; the fortnights are the odd and the even weeks;
// half-board on every day but the third, whose afternoon is free, with two lunch services
// around the midday step.
struct TEcoleGeneree {
  TEcole Ecole;
  std::vector<std::uint32_t> Cours;
  std::uint32_t Jours = 5, Pas = 10;
  TParametresGrilleMoteur Parametres;
};

inline void GenererEcole(TEcoleGeneree& g, std::uint32_t graine = 28, std::uint32_t nombreCours = 800) {
  std::mt19937 hasard(graine);
  auto tirer = [&](std::uint32_t n) { return static_cast<std::uint32_t>(hasard() % n); };
  TEcole& e = g.Ecole;
  std::vector<std::uint32_t> classes, parties, profs, salles;
  for (int i = 0; i < 30; ++i) {
    const std::uint32_t c = e.AjouterRessource(GenreMoteurClasse);
    classes.push_back(c);
    const std::uint32_t a = e.AjouterPartie(c), b = e.AjouterPartie(c);
    parties.push_back(a);
    parties.push_back(b);
  }
  for (int i = 0; i < 60; ++i) profs.push_back(e.AjouterRessource(GenreMoteurProfesseur, i % 10 == 0 ? 2 : 1));
  for (int i = 0; i < 40; ++i) {
    const std::uint32_t s = e.AjouterRessource(GenreMoteurSalle, i == 39 ? 2 : 1);
    salles.push_back(s);
    e.Sites[s] = i < 30 ? 1 : 2;
  }
  // A room group takes as many courses at once as its rooms.
  const std::uint32_t groupeA = e.AjouterRessource(GenreMoteurSalle, 5), groupeB = e.AjouterRessource(GenreMoteurSalle, 5);
  for (int i = 0; i < 5; ++i) {
    e.MettreDansGroupe(salles[static_cast<std::size_t>(i)], groupeA);
    e.MettreDansGroupe(salles[static_cast<std::size_t>(5 + i)], groupeB);
  }
  // A group shares its rooms' site.
  e.Sites[groupeA] = e.Sites[groupeB] = 1;
  const std::uint32_t places = g.Jours * g.Pas;
  TParametresGrilleMoteur& p = g.Parametres;
  DimensionsGrille(g.Jours, g.Pas, 2, p.Dimensions);
  p.Frequences = {MotAnnee, MotAnnee & 0xAAAAAAAAAAAAAAAAull, MotAnnee & 0x5555555555555554ull};
  p.FinMatin = g.Pas / 2;
  p.DebutApresMidi = g.Pas / 2 + 1;
  p.AvecDemiPension = true;
  for (std::uint32_t jour = 0; jour < g.Jours && jour < 7; ++jour) p.JourDemiPension[jour] = jour != 2;
  if (g.Jours > 2) p.DemiJourneeLibre[2][1] = true;
  p.ServicesDemiPension[0] = {true, p.FinMatin - 1, p.FinMatin};
  p.ServicesDemiPension[1] = {true, p.FinMatin, p.DebutApresMidi};
  for (std::uint32_t i = 0; i < nombreCours; ++i) {
    TCoursMoteur c;
    c.Duree = 1 + tirer(3);
    const std::uint32_t jour = tirer(g.Jours);
    // Lessons of the third day keep to its morning.
    const std::uint32_t pasDuJour = jour == 2 && g.Pas > 3 ? p.FinMatin : g.Pas;
    c.Place = jour * g.Pas + tirer(pasDuJour - c.Duree + 1);
    c.Etat = tirer(10) == 0 ? EtatNonPlace : EtatPose;
    if (c.Etat == EtatNonPlace) c.Place = places;
    c.Periode = static_cast<std::uint8_t>(tirer(6) == 0 ? tirer(2) : std::uint32_t{PeriodeSemaineAB});
    c.DomaineCours = MotAnnee;
    c.Matiere = 1 + tirer(12);
    const std::uint32_t n = e.AjouterCours(c);
    g.Cours.push_back(n);
    e.Lier(n, GenreMoteurProfesseur, profs[tirer(60)]);
    if (tirer(3) == 0)
      e.Lier(n, GenreMoteurPartie, parties[tirer(60)]);
    else
      e.Lier(n, GenreMoteurClasse, classes[tirer(30)]);
    e.Lier(n, GenreMoteurSalle, tirer(8) == 0 ? groupeA : salles[tirer(40)]);
  }
}

}  // namespace brevanor::essai

#include "engine/constraints/JeuDeContraintesCours.h"

namespace brevanor::essai {

// An occupation rule: every start of the evaluated course that would cover a hindering
// course's steps is refused with DiagOccupe, naming that course; it counts its calls and
// notes the resources it was applied for.
class TOccupationEssai : public TContrainteIndirecteCours {
 public:
  TOccupationEssai() : TContrainteIndirecteCours(TypeDiagnostics::De({DiagOccupe}), DiagOccupe, nullptr) {}
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    TContexteContraintesCours& ctx = *ContexteCours();
    const TCoursMoteur& h = ctx.CoursGenant();
    const std::uint32_t place = ctx.PlaceCours(h);
    if (place >= ctx.Grille.NombrePlaces || h.Duree == 0) return;
    const std::uint32_t genant[] = {h.Numero};
    valeurs.InterdireDebutsSurSemaines(semaines, place, place + h.Duree - 1, ctx.Duree, ctx.Masque.get(), {}, DiagOccupe,
                                       1, true, genant);
    ++Appels;
  }
  int Appels = 0;
};

// A direct rule of the resource that notes which resources are evaluated.
class TRessourcesVuesEssai : public TContrainteCours {
 public:
  TRessourcesVuesEssai() : TContrainteCours(TypeDiagnostics{}, 0, nullptr) {}
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    TContrainteCours::Appliquer(valeurs, semaines);
    const TContexteContraintes& c = *Contexte();
    if (Vues.size() < Vues.capacity()) Vues.push_back({c.GenreRessource, c.NumeroRessource});
  }
  std::vector<TGenreNumeroMoteur> Vues = [] {
    std::vector<TGenreNumeroMoteur> v;
    v.reserve(64);
    return v;
  }();
};

// A course rule refusing one place of the course itself with a cause of its own.
class TRefusCoursEssai : public TContrainteCours {
 public:
  TRefusCoursEssai(std::uint32_t cause, std::uint32_t place)
      : TContrainteCours(TypeDiagnostics::De({cause}), static_cast<std::uint8_t>(cause), nullptr), Cause(cause), Place(place) {}
  void Appliquer(TValeursPlaces& valeurs, TMotSemaines semaines) override {
    TContrainteCours::Appliquer(valeurs, semaines);
    ++Appels;
    valeurs.InterdireUnePlaceSurSemaines(semaines, Place, Cause, 0, true);
  }
  std::uint32_t Cause, Place;
  int Appels = 0;
};

}  // namespace brevanor::essai
