/*
 * Holds the teachers chosen to accompany an absence and converts them to list rows and back.
 * Initialiser loads the choice and the teaching team, Remplir lists the teachers shown in Montres,
 * and MarquesModifiees reads marked rows back through Montres, so it needs a Remplir before it.
 * Row 0 is "Aucun" and row n stands for Montres[n - 1]. Choix stays sorted and free of duplicates,
 * as EstChoisi needs for its binary search.
 */
#include "ui/sheets/members/models/ChoixAccompagnateurs.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "model/courses/Professeurs.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_AccProfesseur{"ChoixAccompagnateurs_RS_Professeur", "Professeur"};
constexpr TChaineDeRessource RS_AccAucun{"ChoixAccompagnateurs_RS_Aucun", "Aucun"};

// No absence until the daily management installs its own.
class TAbsencesAccompagnementAucune : public IAbsencesAccompagnement {
 public:
  bool Existe(std::uint32_t) override { return false; }
  bool Lire(std::uint32_t, std::uint8_t& genre, std::uint32_t& ressource) override {
    genre = 0;
    ressource = 0;
    return false;
  }
  std::vector<std::uint32_t> AccompagnateursAbsence(std::uint32_t) override { return {}; }
};

IAbsencesAccompagnement*& accInstallees() {
  static IAbsencesAccompagnement* installees = nullptr;
  return installees;
}

}  // namespace

IAbsencesAccompagnement& ServicesAbsencesAccompagnement() {
  static TAbsencesAccompagnementAucune aucune;
  return accInstallees() != nullptr ? *accInstallees() : aucune;
}

// Stored without ownership: the object must live as long as it is installed. Null brings back the
// empty answers.
void InstallerServicesAbsencesAccompagnement(IAbsencesAccompagnement* absences) { accInstallees() = absences; }

bool& AccompagnateursEquipeSeule() {
  static bool equipeSeule = false;
  return equipeSeule;
}

void TChoixAccompagnateurs::Initialiser(IAbsencesAccompagnement& absences, std::uint32_t absence) {
  // Dropped first, so an absence that does not exist or cannot be read keeps no team from the
  // previous one.
  EquipeAccompagnement.reset();
  Choix.clear();
  std::uint8_t genre = 0;
  std::uint32_t ressource = 0;
  if (absences.Existe(absence) && absences.Lire(absence, genre, ressource))
    EquipeAccompagnement = std::make_unique<TInfosAffichageListeEquipePedagogique>(
        Base, genre, ressource, false, TypeDomaineHebdomadaire::AnneeEntiere(), false);
  Choix = absences.AccompagnateursAbsence(absence);
  // unique removes only neighbours, hence the sort: {7, 3, 7} becomes {3, 7, 7}, then {3, 7}.
  std::sort(Choix.begin(), Choix.end());
  Choix.erase(std::unique(Choix.begin(), Choix.end()), Choix.end());
}

bool TChoixAccompagnateurs::EstChoisi(std::uint32_t professeur) const {
  return std::binary_search(Choix.begin(), Choix.end(), professeur);
}

int TChoixAccompagnateurs::Remplir(std::vector<int>& marques) {
  Montres.clear();
  marques.clear();
  if (Base != nullptr) {
    TPositionGardee garde(TAccesProfesseurs::Table(Base));
    (void)TAccesProfesseurs::PourChaque(Base, 3, [&](std::uint32_t p) {
      // Every path returns false, even after adding a teacher: that keeps the walk going.
      TypeProfesseur a;
      if (!TAccesProfesseurs::LireArticle(Base, p, a) || TAccesProfesseurs::EstVideArticle(a) ||
          TAccesProfesseurs::EstNonDesigne(a))
        return false;
      const bool choisi = EstChoisi(p);
      // A chosen teacher stays visible outside the team; without a team only the chosen ones
      // remain.
      if (EquipeSeule && !choisi && (EquipeAccompagnement == nullptr || !EquipeAccompagnement->Contient(p)))
        return false;
      Montres.push_back(p);
      // Read after the push, so the first teacher shown gets row 1.
      if (choisi) marques.push_back(static_cast<int>(Montres.size()));
      return false;
    });
  }
  // One more for "Aucun": without a base the result is 1.
  return static_cast<int>(Montres.size()) + 1;
}

void TChoixAccompagnateurs::MarquesModifiees(const std::vector<int>& marques) {
  std::vector<int> rangs;
  for (const int m : marques)
    if (m >= 0) rangs.push_back(m);  // unmarked rows come as -1 - row
  // Sorting brings row 0 to the front, so the loop stops before adding anyone. With Montres {12,
  // 5, 9}, marks {-1, 3, 1} give rows {1, 3} and the choice {9, 12}.
  std::sort(rangs.begin(), rangs.end());
  Choix.clear();
  for (const int r : rangs) {
    if (r == 0) break;  // "Aucun" leaves the choice empty
    if (static_cast<std::size_t>(r) <= Montres.size()) Choix.push_back(Montres[static_cast<std::size_t>(r) - 1]);
  }
  std::sort(Choix.begin(), Choix.end());
  Choix.erase(std::unique(Choix.begin(), Choix.end()), Choix.end());
}

std::string TChoixAccompagnateurs::LibelleLigne(int ligne) const {
  // A negative row asks for the column title.
  if (ligne < 0) return TexteRessource(RS_AccProfesseur);
  if (ligne == 0) return TexteRessource(RS_AccAucun);
  if (static_cast<std::size_t>(ligne) > Montres.size() || Base == nullptr) return {};
  return TAccesProfesseurs::GetNomFormate(Base, Montres[static_cast<std::size_t>(ligne) - 1], 2);
}

}  // namespace brevanor
