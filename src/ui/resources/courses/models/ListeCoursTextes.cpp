#include "ui/resources/courses/models/ListeCoursTextes.h"

#include <algorithm>
#include <cctype>

#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/establishment/LibellesCours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/reference/LibellesRessources.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/resources/courses/models/ColonnesCoursSources.h"

namespace brevanor {

std::string TexteSallesCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines,
                                    std::string_view separateur) {
  const std::uint32_t cours = TCours::Courant(base);
  if (cours == 0) return {};
  TLibellesRessources libelles(base);
  std::string texte;
  (void)TRelationCoursRessource::PourChaqueRessourceDuCoursDeGenre(
      base, cours, GenreSalle, semaines, OptionsVisiteAucune, [&](const TVisiteRessource& v) {
        if (!texte.empty()) texte += separateur.empty() ? std::string_view(", ") : separateur;
        texte += libelles.LibelleRessource(GenreSalle, v.Ressource, 0, 2);
        return false;
      });
  return texte;
}

std::string TexteDescriptionCoursCourant(TNetBase* base) {
  const std::uint32_t cours = TCours::Courant(base);
  if (cours == 0) return {};
  TSourceColonnesCoursBase source(base);
  return source.TexteMatiere(cours) + " -- " + source.TexteProfesseurs(cours) + " -- " + source.TexteClasses(cours);
}

std::string TexteDescriptionCours(TNetBase* base, std::uint32_t cours) {
  TNetGenre* t = TCours::Table(base);
  if (t == nullptr || !TCours::Existe(base, cours)) return {};
  const TPositionGardee position(t);
  if (!t->AllerA(cours)) return {};
  return TexteDescriptionCoursCourant(base);
}

bool RessourceVersElementCours(std::int32_t ressource, std::uint8_t genre, std::uint32_t secondeRessource,
                               std::uint32_t& element, std::uint8_t secondGenre) {
  (void)genre;
  (void)secondGenre;
  const bool egales = ressource >= 0 && static_cast<std::uint32_t>(ressource) == secondeRessource;
  element = egales ? secondeRessource : 0;
  return egales;
}

bool ElementVersRessourceCours(std::uint32_t element, std::uint32_t& ressource, std::uint8_t& genre,
                               std::uint32_t& secondeRessource, std::uint8_t& secondGenre) {
  ressource = secondeRessource = element;
  genre = secondGenre = 0;
  return true;
}

std::vector<std::string> NomsLibellesCoursParNom(TNetBase* base) {
  std::vector<std::string> noms;
  TNetGenre* t = TableLibelleCours(base);
  if (t == nullptr || t->Curseur() == nullptr) return noms;
  {
    const TPositionGardee position(t);
    for (bool ok = TypeQo::Premier(t->Curseur(), 1); ok; ok = TypeQo::Suivant(t->Curseur(), 1))
      noms.push_back(LireTexteCourt(&reinterpret_cast<const TypeLibelleCours*>(t->Article())->Libelle));
  }
  const auto minuscules = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  std::stable_sort(noms.begin(), noms.end(),
                   [&](const std::string& a, const std::string& b) { return minuscules(a) < minuscules(b); });
  return noms;
}

std::string TexteChoixLibelleCours(const std::vector<std::string>& noms, int ligne) {
  if (ligne <= 0) return TraduireOuCle("FicCoursAucun");
  return static_cast<std::size_t>(ligne) <= noms.size() ? noms[static_cast<std::size_t>(ligne) - 1] : std::string();
}

}  // namespace brevanor
