#pragma once
// The violations a manager holds, as lines that do not depend on record numbers: each
// violation's identity with its weeks, tallies and counts, and each relation's course with its
// violation's identity, its weeks of contribution and its contribution.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/constraints/softenings/GestionViolations.h"

namespace brevanor::essai {

namespace detail {

template <class T>
std::map<std::uint32_t, T> violationsArticles(void* table) {
  std::map<std::uint32_t, T> articles;
  if (table == nullptr) return articles;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseurAuDebut(curseur, table, 0);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    T copie;
    std::memcpy(&copie, article, sizeof copie);
    articles[curseur.Numero] = copie;
  }
  return articles;
}

inline std::string violationsOctets(const void* p, std::size_t n) {
  static constexpr char chiffres[] = "0123456789abcdef";
  std::string texte;
  for (std::size_t k = 0; k < n; ++k) {
    const auto o = static_cast<const unsigned char*>(p)[k];
    texte += chiffres[o >> 4];
    texte += chiffres[o & 15];
  }
  return texte;
}

inline std::string violationsIdentite(const TypeIdentiteViolation& i) {
  return "genre " + std::to_string(i.Genre) + " ressource " + std::to_string(i.Ressource) + " jours " +
         std::to_string(i.PremierJour) + "-" + std::to_string(i.DernierJour) + " plage " +
         std::to_string(i.GenrePlage) + " cause " + std::to_string(i.Diagnostic) + " matiere " +
         std::to_string(i.ContrainteMatiere);
}

}  // namespace detail

// The lines, sorted; those of one resource kind alone when it is given.
inline std::vector<std::string> TexteViolations(const TGestionViolations& gestion, int genre = -1) {
  auto violations = detail::violationsArticles<TypeArticleViolation>(gestion.TableViolations());
  if (genre >= 0) std::erase_if(violations, [&](const auto& v) { return v.second.Identite.Genre != genre; });
  auto relations = detail::violationsArticles<TypeRelationViolationCours>(gestion.TableRelations());
  if (genre >= 0)
    std::erase_if(relations, [&](const auto& r) { return !violations.contains(r.second.NumeroViolation); });
  std::vector<std::string> lignes;
  for (const auto& [n, v] : violations)
    lignes.push_back("violation " + detail::violationsIdentite(v.Identite) + " semaines " +
                     detail::violationsOctets(&v.SemainesViolees, sizeof v.SemainesViolees) + " cumuls " +
                     detail::violationsOctets(v.Cumuls.data(), sizeof v.Cumuls) + " comptes " +
                     detail::violationsOctets(v.Comptes.data(), sizeof v.Comptes));
  for (const auto& [n, r] : relations) {
    const auto v = violations.find(r.NumeroViolation);
    lignes.push_back("relation du cours " + std::to_string(r.NumeroCours) + " (complice " +
                     std::to_string(r.NumeroCompliceEsclave) + ") a " +
                     (v != violations.end() ? detail::violationsIdentite(v->second.Identite) : std::string("?")) +
                     " semaines " + detail::violationsOctets(&r.DomaineContribution, sizeof r.DomaineContribution) +
                     " contribution " + detail::violationsOctets(&r.Contribution, sizeof r.Contribution));
  }
  std::sort(lignes.begin(), lignes.end());
  return lignes;
}

// The lines of one side only, each marked with the side's name and cut to 160 characters.
inline std::string DifferencesViolations(const std::vector<std::string>& a, const char* nomA,
                                         const std::vector<std::string>& b, const char* nomB) {
  std::vector<std::string> seulA, seulB;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(seulA));
  std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(seulB));
  std::string texte;
  for (const std::string& l : seulA) texte += std::string("  ") + nomA + " only: " + l.substr(0, 160) + "\n";
  for (const std::string& l : seulB) texte += std::string("  ") + nomB + " only: " + l.substr(0, 160) + "\n";
  return texte;
}

// The identity a line names (its violation's).
inline std::string IdentiteDeLigne(const std::string& ligne) {
  const std::size_t debut = ligne.starts_with("violation ") ? 10 : ligne.find(") a ") + 4;
  return ligne.substr(debut, ligne.find(" semaines ", debut) - debut);
}

// The lines of the violations found on both sides (each side's, in place), and the identities
// found on one side only.
inline void GarderIdentitesCommunes(std::vector<std::string>& a, std::vector<std::string>& b,
                                    std::vector<std::string>& seulesA, std::vector<std::string>& seulesB) {
  const auto identites = [](const std::vector<std::string>& lignes) {
    std::vector<std::string> i;
    for (const std::string& l : lignes)
      if (l.starts_with("violation ")) i.push_back(IdentiteDeLigne(l));
    std::sort(i.begin(), i.end());
    return i;
  };
  const std::vector<std::string> ia = identites(a), ib = identites(b);
  seulesA.clear();
  seulesB.clear();
  std::set_difference(ia.begin(), ia.end(), ib.begin(), ib.end(), std::back_inserter(seulesA));
  std::set_difference(ib.begin(), ib.end(), ia.begin(), ia.end(), std::back_inserter(seulesB));
  const auto garder = [](std::vector<std::string>& lignes, const std::vector<std::string>& seules) {
    std::erase_if(lignes, [&](const std::string& l) {
      return std::binary_search(seules.begin(), seules.end(), IdentiteDeLigne(l));
    });
  };
  garder(a, seulesA);
  garder(b, seulesB);
}

// The identities of the list that are not a class part's whole-week violation: those a side
// may lack are only the parts' (a part's violation is recorded by a course of the part evaluated
// while it is broken; its class's holds the same excess).
inline std::vector<std::string> HorsPartiesSemaineEntiere(const std::vector<std::string>& identites,
                                                          std::uint8_t genrePartie) {
  std::vector<std::string> autres;
  for (const std::string& i : identites)
    if (!i.starts_with("genre " + std::to_string(genrePartie) + " ") || i.find(" plage 5 ") == std::string::npos)
      autres.push_back(i);
  return autres;
}

}  // namespace brevanor::essai
