#pragma once
// A school of the engine's tests written into an open base, record by record into the tables
// of its kinds (each resource named after its kind and rank, the rooms on the school's sites
// and those of a group linked to it, the courses and their relations), with the numbers each
// record received.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/services/Qo.h"
#include "engine/OutilsEcole.h"
#include "model/courses/Cours.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"

namespace brevanor::essai {

// A bare room record, for a program whose rooms have no kind of their own.
struct TSalleBase {
  std::int32_t Position = 0;
  std::uint32_t Ident = 0;
};
inline constexpr std::array ecoleBaseChampsSalle{ChampEntier("Ident", offsetof(TSalleBase, Ident), 0)};
inline constinit const TGenreTable GenreSalleEcoleBase{.Nom = "SALLE", .ClasseTable = "TNetSalleEcoleBase",
                                                       .Module = 940, .TailleMemoire = sizeof(TSalleBase),
                                                       .TailleReseau = 4, .Champs = ecoleBaseChampsSalle};
// Registers the bare room kind when the program has no room kind (before the base is made).
inline bool EnregistrerSallesEcoleBase() {
  return GenreParNom(GenreSalleEcoleBase.Nom) != nullptr || EnregistrerGenre(GenreSalleEcoleBase);
}

struct TCorrespondancesEcole {
  std::array<std::vector<std::uint32_t>, NombreGenresMoteur> Ressources;  // school number - 1 -> base number
  std::vector<std::uint32_t> Cours;
  std::map<std::uint32_t, std::uint32_t> Sites;  // school site -> base site
  std::uint32_t Ressource(std::uint8_t genre, std::uint32_t n) const { return Ressources[genre][n - 1]; }
};

namespace detail {
// The memory offset of a field of the kind (the first of that name and form); -1 when none.
inline std::int64_t ecoleBaseChamp(const TGenreTable& genre, const char* nom, FormeChamp forme) {
  for (const TChampGenre& c : genre.Champs)
    if (c.Forme == forme && std::string_view(c.Nom) == nom) return c.Memoire;
  return -1;
}

inline bool ecoleBaseCreer(TNetGenre* table, void* article, std::uint32_t& numero) {
  if (table == nullptr) return false;
  TErreur* e = table->Creer(article, numero);
  if (e == nullptr) return true;
  e->Free();
  return false;
}

// The base's site of a school site, made ("site" and its number) at its first use; 0 for no
// site or a base without sites.
inline std::uint32_t ecoleBaseSite(TNetBase* base, std::uint32_t site, TCorrespondancesEcole& c) {
  if (site == 0) return 0;
  if (const auto it = c.Sites.find(site); it != c.Sites.end()) return it->second;
  TNetGenre* t = TableDuGenre(base, "SITE");
  if (t == nullptr) return 0;
  std::vector<std::uint8_t> article(t->Genre().TailleMemoire, 0);
  if (const std::int64_t nom = ecoleBaseChamp(t->Genre(), "Nom", FormeChamp::Texte); nom >= 0)
    EcrireTexteCourt(article.data() + nom, 30, "site" + std::to_string(site));
  std::uint32_t numero = 0;
  if (!ecoleBaseCreer(t, article.data(), numero)) return 0;
  return c.Sites[site] = numero;
}

// The record of the kind every course names: the base's empty article when it has one, else
// one made (its name the prefix); 0 for a base without the kind. False when it cannot be made.
inline bool ecoleBaseReferenceCours(TNetBase* base, const char* nomGenre, const char* prefixe, std::uint32_t& numero) {
  numero = 0;
  TNetGenre* t = TableDuGenre(base, nomGenre);
  if (t == nullptr) return true;
  if ((numero = NumeroVideGenre(t)) != 0) return true;
  const TGenreTable& genre = t->Genre();
  std::vector<std::uint8_t> article(genre.TailleMemoire, 0);
  // Named in the field whose empty text stands for none, else in its first text.
  const TChampGenre* nom = genre.ChampVide >= 0 ? &genre.Champs[static_cast<std::size_t>(genre.ChampVide)] : nullptr;
  for (std::size_t i = 0; nom == nullptr && i < genre.Champs.size(); ++i)
    if (genre.Champs[i].Forme == FormeChamp::Texte) nom = &genre.Champs[i];
  if (nom != nullptr)
    EcrireTexteCourt(article.data() + nom->Memoire, std::min<std::uint32_t>(15, nom->Taille), std::string(prefixe) + "1");
  return ecoleBaseCreer(t, article.data(), numero);
}
}  // namespace detail

// False when a record could not be created.
inline bool EcrireEcoleDansBase(TEcole& ecole, TNetBase* base, TCorrespondancesEcole& c) {
  static constexpr std::array<const char*, NombreGenresMoteur> tables{"PROFESSEUR", "GROUPE", "CLASSE",
                                                                      "PARTIEDECLASSE", "SALLE"};
  static constexpr std::array<const char*, NombreGenresMoteur> prefixes{"p", "g", "c", "pc", "s"};
  // Classes before their parts.
  for (std::uint8_t g : {GenreMoteurProfesseur, GenreMoteurGroupe, GenreMoteurClasse, GenreMoteurPartie,
                         GenreMoteurSalle}) {
    TNetGenre* t = TableDuGenre(base, tables[g]);
    if (t == nullptr) return false;
    const TGenreTable& genre = t->Genre();
    const std::int64_t nom = detail::ecoleBaseChamp(genre, "Nom", FormeChamp::Texte);
    const std::int64_t occurrences = detail::ecoleBaseChamp(genre, "NombreDOccurences", FormeChamp::Entier);
    const std::int64_t site = g == GenreMoteurSalle ? detail::ecoleBaseChamp(genre, "Site", FormeChamp::Reference) : -1;
    for (std::uint32_t n = 1; n <= ecole.NombreRessources(g); ++n) {
      std::vector<std::uint8_t> article(genre.TailleMemoire, 0);
      if (g == GenreMoteurPartie) {
        TypePartieDeClasse p;
        TAccesPartiesDeClasse::InitialiserArticle(p);
        p.Classe = c.Ressource(GenreMoteurClasse, ecole.ClasseDePartie(n));
        std::memcpy(article.data(), &p, std::min(article.size(), sizeof p));
      }
      if (nom >= 0)
        EcrireTexteCourt(article.data() + nom, 15, prefixes[g] + std::to_string(n));
      if (occurrences >= 0) {
        const std::uint32_t o = ecole.NombreSimultane(g, n);
        std::memcpy(article.data() + occurrences, &o, sizeof o);
      }
      if (site >= 0) {
        const std::uint32_t s = detail::ecoleBaseSite(base, ecole.SiteDeSalle(n), c);
        std::memcpy(article.data() + site, &s, sizeof s);
      }
      std::uint32_t numero = 0;
      if (!detail::ecoleBaseCreer(t, article.data(), numero)) return false;
      c.Ressources[g].push_back(numero);
    }
  }
  TNetGenre* salles = TRelationSalles::Table(base);
  for (std::uint32_t s = 1; s <= ecole.NombreRessources(GenreMoteurSalle); ++s)
    if (const std::uint32_t groupe = ecole.GroupeDeSalle(s); groupe != 0) {
      TypeRelationSalles r;
      r.NumeroGroupe = c.Ressource(GenreMoteurSalle, groupe);
      r.NumeroSalle = c.Ressource(GenreMoteurSalle, s);
      r.Priorite = s;
      std::uint32_t numero = 0;
      if (!detail::ecoleBaseCreer(salles, &r, numero)) return false;
    }
  // The references every course needs, the same for all.
  std::uint32_t matiere = 0, discipline = 0, ponderation = 0, alternance = 0, modalite = 0;
  if (!detail::ecoleBaseReferenceCours(base, "MATIERE", "m", matiere) ||
      !detail::ecoleBaseReferenceCours(base, "DISCIPLINE", "d", discipline) ||
      !detail::ecoleBaseReferenceCours(base, "PONDERATION", "po", ponderation) ||
      !detail::ecoleBaseReferenceCours(base, "ALTERNANCE", "a", alternance) ||
      !detail::ecoleBaseReferenceCours(base, "MODALITE", "mo", modalite))
    return false;
  TNetGenre* cours = TCours::Table(base);
  for (const TCoursMoteur& m : ecole.ListeCours()) {
    TypeCours a;
    a.Matiere = matiere;
    a.Discipline = discipline;
    a.Ponderation = ponderation;
    a.Alternance = alternance;
    a.Modalite = modalite;
    a.StatutCours = m.StatutCours;
    a.Etat = m.Etat;
    a.Periode = m.Periode;
    a.Parente = m.Parente;
    a.ChoixSemaine = m.ChoixSemaine;
    a.Place = m.Place;
    a.Duree = m.Duree;
    a.DomaineCours = DomaineDe(m.DomaineCours);
    a.DomainePotentiel = DomaineDe(m.DomainePotentiel);
    std::uint32_t numero = 0;
    if (!detail::ecoleBaseCreer(cours, &a, numero)) return false;
    c.Cours.push_back(numero);
  }
  TNetGenre* relations = TRelationCoursRessource::Table(base);
  for (const TRelationMoteur& m : ecole.ListeRelations()) {
    TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(base);
    r.Cours = c.Cours[m.Cours - 1];
    r.GenreRessource = m.Genre;
    r.Ressource = c.Ressource(m.Genre, m.Ressource);
    r.DomaineRelation = DomaineDe(m.Domaine);
    std::uint32_t numero = 0;
    if (!detail::ecoleBaseCreer(relations, &r, numero)) return false;
  }
  return true;
}

}  // namespace brevanor::essai
