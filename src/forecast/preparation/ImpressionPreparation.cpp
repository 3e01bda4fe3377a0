/*
 * Lays out the class preparation print as a flat list of lines and prepares the course texts of
 * its rows. LignesImpressionPreparation finds page breaks from the list's size alone, which works
 * because each block is filled up to a whole page before the next begins.
 * CoursImpPreparationDuService collects a service's slots in the two parallel lists that
 * TexteDureesCoursImpPreparation turns into text.
 */
#include "forecast/preparation/ImpressionPreparation.h"

#include <cmath>

#include "kernel/Traduire.h"
#include "model/forecast/CoursPrevisionnels.h"
#include "model/forecast/RoutinesCoursPrevisionnels.h"
#include "model/reference/OutilDuree.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

// Each set adds up to 2100, so a column can only widen at the expense of another.
constexpr std::array<std::int32_t, ColonnesImpPreparation> ipCouleur{50, 550, 100, 200, 200, 200, 200, 200, 150, 250};
constexpr std::array<std::int32_t, ColonnesImpPreparation> ipNoirEtBlanc{100, 500, 100, 200, 200, 200, 200, 200, 150, 250};

}  // namespace

std::array<std::int32_t, ColonnesImpPreparation> LargeursImpPreparation(bool noirEtBlanc) {
  return noirEtBlanc ? ipNoirEtBlanc : ipCouleur;
}

std::vector<TLigneImpPreparation> LignesImpressionPreparation(const std::vector<TBlocImpPreparation>& blocs,
                                                              std::size_t lignesParPage,
                                                              const TCouleursImpPreparation& couleurs) {
  const std::size_t L = std::max<std::size_t>(1, lignesParPage);
  std::vector<TLigneImpPreparation> lignes;
  // The reference returned points into lignes and is valid only until the next line is added.
  const auto nouvelle = [&](TGenreLigneImpPreparation genre) -> TLigneImpPreparation& {
    TLigneImpPreparation& l = lignes.emplace_back();
    l.Genre = genre;
    l.Fonds.fill(clWhite);
    return l;
  };
  for (const TBlocImpPreparation& bloc : blocs) {
    const auto titre = [&](bool suite) { nouvelle(LignePrepTitre).Titre = bloc.Titre + (suite ? " (Suite)" : ""); };
    titre(false);
    nouvelle(LignePrepBlanche);
    if (bloc.Rangs.empty()) {
      nouvelle(LignePrepAucunService).Titre = TraduireOuCle("FicImpPreparationServiceClasseAucunService");
    } else {
      nouvelle(LignePrepEnTete);
    }
    const std::string* groupe = nullptr;
    for (const TRangImpPreparation& r : bloc.Rangs) {
      if (lignes.size() % L == 0) {
        titre(true);
        nouvelle(LignePrepBlanche);
        nouvelle(LignePrepEnTete);
        // A row that is itself a group title needs no reminder of the group before it.
        if (!r.TitreGroupe && groupe != nullptr) {
          TLigneImpPreparation& g = nouvelle(LignePrepRang);
          g.TitreGroupe = true;
          g.Titre = *groupe + " (Suite)";
          g.Fonds.fill(couleurs.Peau0.Sombre);
        }
      }
      TLigneImpPreparation& l = nouvelle(LignePrepRang);
      if (r.TitreGroupe) {
        groupe = &r.Titre;
        l.TitreGroupe = true;
        l.Titre = r.Titre;
        l.Fonds.fill(couleurs.Peau0.Sombre);
        continue;
      }
      l.Textes = r.Textes;
      l.Actif = r.Actif;
      l.EtatEnColonne1 = r.EstPere;
      l.Italique = !r.EstPere;
      if (!r.EstPere) continue;
      // Index k is column k + 1: an active service with children is coloured in columns 2 to 10,
      // one without only in columns 2 to 7. An inactive one is shaded over all ten columns in
      // black and white, but keeps column 1 white in colour.
      if (r.Actif) {
        for (std::size_t k = 1; k < (r.AvecFils ? 10u : 7u); ++k) l.Fonds[k] = couleurs.Peau0.Claire;
      } else if (couleurs.NoirEtBlanc) {
        l.Fonds.fill(couleurs.Peau1.Legere);
      } else {
        for (std::size_t k = 1; k < ColonnesImpPreparation; ++k) l.Fonds[k] = couleurs.Peau0.Legere;
      }
    }
    // Marked before the filling, which would otherwise make a blank line the last one.
    lignes.back().DerniereDuBloc = true;
    while (lignes.size() % L != 0) nouvelle(LignePrepBlanche);
  }
  return lignes;
}

std::string TexteDureesCoursImpPreparation(TNetBase* base, const std::vector<std::int32_t>& minutes,
                                           const std::vector<bool>& quinzaine) {
  if (minutes.empty() || base == nullptr || base->Contexte() == nullptr) return "-";
  std::string texte;
  for (std::size_t i = 0; i < minutes.size(); ++i) {
    std::string partie;
    TOutilDuree::FormaterMinutes(*base->Contexte(), minutes[i], partie);
    // A duration formatted as "2h00" becomes "2h"; a text that is only "00" is kept.
    if (partie.size() > 2 && partie.compare(partie.size() - 2, 2, "00") == 0) partie.resize(partie.size() - 2);
    if (i < quinzaine.size() && quinzaine[i]) partie += "(Q)";
    texte += (i == 0 ? "" : ", ") + partie;
  }
  return texte;
}

// A service without a readable course gives empty lists, which print as "-". Nombre adds up the
// slots' counts while Minutes gets one entry per slot: counts 2 and 1 give Nombre 3 and two
// durations.
TCoursImpPreparation CoursImpPreparationDuService(TNetBase* base, std::uint32_t service) {
  TCoursImpPreparation r;
  const std::uint32_t cours = ChercherCoursPrevisionnelDuService(base, service);
  TypeCoursPrevisionnel c;
  if (cours == 0 || !LireCoursPrevisionnel(base, cours, c)) return r;
  for (std::size_t i = 0; i < LignesCoursPrevisionnel && c.Lignes.Nombre[i] != 0; ++i) {
    r.Nombre += c.Lignes.Nombre[i];
    // Durations are fractions of a day: 0.0625 * 1440 = 90 minutes. Rounding keeps a product just
    // under a whole minute from losing one.
    r.Minutes.push_back(static_cast<std::int32_t>(std::lround(c.Lignes.Duree[i] * 1440.0)));
    r.Quinzaine.push_back(c.Lignes.Periode[i] != 2);
  }
  return r;
}

}  // namespace brevanor
