// The half-board service counts of the placement primitives: for every week and day, each
// lunch service counts the classes that can eat only at it.
#include <algorithm>
#include <vector>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "model/courses/Classes.h"

namespace brevanor {

bool TPrimitivesPlacement::ComptageDemiPension() {
  IParametresDemiPensionMoteur* p = Moteur.DemiPension;
  return p != nullptr && Evaluation != nullptr && p->Geree() && (p->AvecMaxima() || p->EquilibrerServices());
}

void TPrimitivesPlacement::CompterServiceDemiPension(const bool* occupe, std::uint32_t pas, std::int32_t semaine,
                                                     std::uint32_t jour, bool ajouter) {
  IParametresDemiPensionMoteur* p = Moteur.DemiPension;
  if (p == nullptr || semaine < 1 || semaine > 52 || jour > 6) return;
  std::array<TServiceRepas, 4> services;
  std::array<std::uint32_t, 4> series{};
  for (std::uint32_t s = 0; s < 4; ++s) services[s] = p->Service(s);
  const std::uint32_t fin = std::min(p->FinPauseMeridienne(), pas);
  std::uint32_t trouves = 0, retenu = 0;
  for (std::uint32_t place = p->DebutPauseMeridienne(); place < fin; ++place) {
    for (std::uint32_t s = 0; s < 4; ++s) {
      if (occupe[place])
        series[s] = 0;
      else
        series[s] = place >= services[s].Debut && place < services[s].Fin ? series[s] + 1 : 0;
    }
    for (std::uint32_t s = 0; s < 4; ++s)
      if (services[s].Actif && services[s].Fin > services[s].Debut && series[s] == services[s].Fin - services[s].Debut) {
        ++trouves;
        retenu = s;
      }
  }
  if (trouves != 1) return;
  std::uint32_t& compteur = Moteur.CompteursDemiPension[retenu][IndiceCompteur(semaine, jour)];
  if (ajouter)
    ++compteur;
  else if (compteur > 0)
    --compteur;
}

// The class's occupation of the day on the weeks, with its parts and the groups that hold
// them; each week counted in the working counters.
void TPrimitivesPlacement::CompterClasseJour(std::uint32_t classe, std::uint32_t jour, TMotSemaines semaines,
                                             bool ajouter) {
  ISourceCours& source = Evaluation->Source();
  const std::uint32_t pas = PasJour;
  std::vector<bool> occupe(53 * static_cast<std::size_t>(pas), false);
  std::vector<TGenreNumeroMoteur> ressources{{GenreMoteurClasse, classe}};
  for (std::uint32_t g : source.GroupesDeComposante(GenreMoteurClasse, classe)) ressources.push_back({GenreMoteurGroupe, g});
  for (std::uint32_t partie : source.PartiesDeClasse(classe)) {
    ressources.push_back({GenreMoteurPartie, partie});
    for (std::uint32_t g : source.GroupesDeComposante(GenreMoteurPartie, partie))
      ressources.push_back({GenreMoteurGroupe, g});
  }
  std::sort(ressources.begin(), ressources.end(), [](const auto& a, const auto& b) {
    return a.Genre != b.Genre ? a.Genre < b.Genre : a.Numero < b.Numero;
  });
  ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
  for (const TGenreNumeroMoteur& r : ressources)
    for (std::uint32_t numero : source.RelationsDeRessource(r.Genre, r.Numero)) {
      TRelationMoteur rel;
      TCoursMoteur c;
      if (!source.LireRelation(numero, rel) || !source.LireCours(rel.Cours, c) || !c.EstPlace() ||
          c.Parente == ParentePere)
        continue;
      const TMotSemaines w = rel.Domaine & c.DomaineCours & semaines & MotAnnee;
      if (w == 0) continue;
      std::uint64_t debut = c.Place;
      if (c.Parente == ParenteFils) {
        TCoursMoteur pere;
        source.LireCours(c.CoursPere, pere);
        debut += pere.Place;
      }
      if (debut >= NonPlace || debut / pas != jour) continue;
      const std::uint64_t fin = std::min<std::uint64_t>(debut % pas + c.Duree, pas);
      PourChaqueSemaine(w, [&](std::int32_t s) {
        for (std::uint64_t k = debut % pas; k < fin; ++k) occupe[static_cast<std::size_t>(s) * pas + k] = true;
      });
    }
  std::vector<bool> jourSemaine(pas);
  bool tampon[PasParJourMaximum];
  PourChaqueSemaine(semaines, [&](std::int32_t s) {
    for (std::uint32_t k = 0; k < pas && k < PasParJourMaximum; ++k) tampon[k] = occupe[static_cast<std::size_t>(s) * pas + k];
    CompterServiceDemiPension(tampon, std::min(pas, PasParJourMaximum), s, jour, ajouter);
  });
}

void TPrimitivesPlacement::PasseDemiPensionJours(std::uint32_t cours, TMotSemaines semaines, std::uint8_t jours,
                                                 bool ajouter) {
  ISourceCours& source = Evaluation->Source();
  Moteur.ClassesTraitees.clear();
  for (std::uint32_t numero : source.RelationsDuCours(cours)) {
    TRelationMoteur r;
    if (!source.LireRelation(numero, r) || (r.Domaine & semaines) == 0) continue;
    if (source.NombreSimultane(r.Genre, r.Ressource) > 1) continue;
    std::vector<std::uint32_t> classes;
    if (r.Genre == GenreMoteurClasse) {
      classes.push_back(r.Ressource);
    } else if (r.Genre == GenreMoteurPartie) {
      classes.push_back(source.ClasseDePartie(r.Ressource));
    } else if (r.Genre == GenreMoteurGroupe) {
      // A group's course occupies the classes of its components as well.
      for (const TGenreNumeroMoteur& m : source.ComposantesGroupe(r.Ressource)) {
        if (m.Genre == GenreMoteurClasse) classes.push_back(m.Numero);
        if (m.Genre == GenreMoteurPartie) classes.push_back(source.ClasseDePartie(m.Numero));
      }
    }
    for (std::uint32_t classe : classes) {
      if (classe == 0 || std::find(Moteur.ClassesTraitees.begin(), Moteur.ClassesTraitees.end(), classe) !=
                             Moteur.ClassesTraitees.end())
        continue;
      Moteur.ClassesTraitees.push_back(classe);
      for (std::uint32_t jour = 0; jour < 8; ++jour)
        if ((jours >> jour & 1) != 0) CompterClasseJour(classe, jour, semaines, ajouter);
    }
  }
  Moteur.ClassesTraitees.clear();
}

void TPrimitivesPlacement::RecalculerServicesDemiPension(bool sansEnregistrer) {
  if (!ComptageDemiPension()) return;
  for (TCompteursService& s : Moteur.CompteursDemiPension) s.fill(0);
  const std::uint32_t vide = TAccesClasses::NumeroVide(BaseTravail);
  const std::uint32_t jours = std::min<std::uint32_t>(7, Evaluation->Parametres().Dimensions.NombreJours);
  for (std::uint32_t classe : Evaluation->Source().RessourcesDuGenre(GenreMoteurClasse)) {
    if (classe == vide) continue;
    for (std::uint32_t jour = 0; jour < jours; ++jour) CompterClasseJour(classe, jour, MotAnnee, true);
  }
  if (sansEnregistrer) return;
  for (std::uint32_t s = 0; s < 4; ++s) Moteur.DemiPension->EcrireService(s, Moteur.CompteursDemiPension[s]);
}

}  // namespace brevanor
