/*
 * Answers a list print's request for resources straight from the base, according to a list kind
 * and a choice. Choice 1 serves the extracted students alone, in the order the base walks them;
 * choice 2 serves a whole kind, and other combinations give an empty list. For choice 2 the
 * numbers are gathered first, sorted by name, and only then turned into entries, so that parts and
 * components can be placed directly behind their class or group. The object keeps no state between
 * calls beyond its base pointer.
 */
#include "print/lists/SourcesRessourcesBaseImp.h"

#include <algorithm>
#include <functional>
#include <string>

#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/courses/ElevesRecherche.h"
#include "model/courses/Professeurs.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/RelationGroupeComposante.h"

namespace brevanor {

namespace {

// The numbers in the order of their names.
void srbTrier(std::vector<std::uint32_t>& n, const std::function<std::string(std::uint32_t)>& nom) {
  // Names are compared as plain std::string values, so capitals sort before small letters. The
  // name is fetched again at each comparison, and records with equal names keep the order in which
  // the base gave them.
  std::stable_sort(n.begin(), n.end(), [&](std::uint32_t a, std::uint32_t b) { return nom(a) < nom(b); });
}

}  // namespace

std::vector<TEntreeRessourceImp> TSourcesRessourcesBaseImp::Liste(std::int32_t genreListe, std::uint8_t choix) {
  std::vector<TEntreeRessourceImp> r;
  TNetBase* b = Base;
  if (b == nullptr) return r;
  if (genreListe == ChoixListeImpEleves && choix == 1) {
    (void)eleve::PourChaqueExtrait(b, [&](std::uint32_t e, const TypeEleve&) {
      r.push_back({e, GenreImpEleve, 0});
      return false;
    });
    return r;
  }
  // From here on the choice is 2, so the switch needs no further test of it.
  if (choix != 2) return r;
  std::vector<std::uint32_t> n;
  switch (genreListe) {
    case ChoixListeImpProfesseurs: {
      // The numbers of the two default records are read once, before the walk, and compared with
      // each teacher met.
      const std::uint32_t vide = TAccesProfesseurs::NumeroVide(b), nd = TAccesProfesseurs::NumeroNonDesigne(b);
      (void)TAccesProfesseurs::PourChaque(b, 2, [&](std::uint32_t p) {
        if (p != vide && p != nd) n.push_back(p);
        return false;
      });
      srbTrier(n, [b](std::uint32_t p) { return TAccesProfesseurs::GetNom(b, p); });
      for (std::uint32_t p : n) r.push_back({p, GenreImpProfesseur, 0});
      break;
    }
    case ChoixListeImpClasses: {
      const std::uint32_t vide = TAccesClasses::NumeroVide(b);
      (void)TAccesClasses::PourChaque(b, [&](std::uint32_t c) {
        if (c != vide) n.push_back(c);
        return false;
      });
      srbTrier(n, [b](std::uint32_t c) { return TAccesClasses::GetNom(b, c); });
      for (std::uint32_t c : n) {
        r.push_back({c, GenreImpClasse, 0});
        // The parts are added after the classes are sorted: classes B and A, A having two parts,
        // give A, its two parts, then B. Sorting the finished entries instead would separate parts
        // from their class.
        for (std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(b, c)) r.push_back({p, GenreImpPartie, 0});
      }
      break;
    }
    case ChoixListeImpEleves: {
      (void)eleve::PourChaque(b, 0, [&](std::uint32_t e, const TypeEleve&) {
        n.push_back(e);
        return false;
      });
      srbTrier(n, [b](std::uint32_t e) { return eleve::Texte(b, e, eleve::TexteEleve::NomPrenom); });
      for (std::uint32_t e : n) r.push_back({e, GenreImpEleve, 0});
      break;
    }
    case ChoixListeImpGroupes: {
      const std::uint32_t vide = TAccesGroupes::NumeroVide(b);
      (void)TAccesGroupes::PourChaque(b, 2, [&](std::uint32_t g) {
        if (g != vide) n.push_back(g);
        return false;
      });
      srbTrier(n, [b](std::uint32_t g) { return TAccesGroupes::GetNom(b, g); });
      for (std::uint32_t g : n) {
        r.push_back({g, GenreImpGroupe, 0});
        (void)TRelationGroupeComposante::ParcourirComposantesGroupe(b, g, [&](std::uint8_t genre, std::uint32_t c) {
          // A component whose kind is not a class is entered as a part. Components keep the order
          // of the relation, and one shared by two groups appears under both, as nothing removes
          // repeats.
          r.push_back({c, genre == GenreImpClasse ? GenreImpClasse : GenreImpPartie, 0});
          return 0u;
        });
      }
      break;
    }
    case ChoixListeImpSalles: {
      const std::uint32_t vide = TAccesSalles::NumeroVide(b);
      (void)TAccesSalles::PourChaque(b, 2, [&](std::uint32_t s) {
        if (s != vide) n.push_back(s);
        return false;
      });
      srbTrier(n, [b](std::uint32_t s) { return TAccesSalles::GetNom(b, s); });
      for (std::uint32_t s : n) {
        // The two marks are independent bits: a room with 3 occurrences that also belongs to a
        // group carries both, one with a single occurrence and no group carries 0.
        std::uint8_t marques = 0;
        if (TAccesSalles::GetNombreDOccurences(b, s) > 1) marques |= SalleImpGroupe;
        if (TRelationSalles::GroupeDeSalle(b, s) != 0) marques |= SalleImpMembre;
        r.push_back({s, GenreImpSalle, marques});
      }
      break;
    }
    default: break;
  }
  return r;
}

}  // namespace brevanor
