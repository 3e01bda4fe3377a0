#include "ui/grid/PreparationGrille.h"

#include <memory>
#include <vector>

#include "model/reference/JoursOuvres.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Texte.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/SaisieLibelles.h"
#include "ui/kit/Ressources.h"

namespace brevanor {

namespace {

// The grid of the current base; false when there is none (no base, no step or no open day).
bool preparationGrilleDefinie(TContexteGrilles* ctx, TGrilleSemaine& grille) {
  if (ctx == nullptr || ctx->Base == nullptr) return false;
  grille = GrilleDeBase(ctx->Base);
  return grille.PasParJour > 0 && grille.PasParHeure > 0 && NombreJoursOuvres(grille, 7) > 0;
}

// The first step of the shifted afternoon, 0 when the afternoon is not shifted.
int preparationDebutDecale(TContexteGrilles& ctx, const TGrilleSemaine& grille) {
  return ctx.GetPreferences().ApresMidiDecale() ? static_cast<int>(grille.DebutApresMidi) : 0;
}

std::vector<TTitreLigne> preparationTitres(TContexteGrilles& ctx, int nombre) {
  TGrilleSemaine grille;
  if (!preparationGrilleDefinie(&ctx, grille)) return {};
  auto* base = dynamic_cast<TNetBaseZoK*>(ctx.Base);
  if (ctx.GetPreferences().TravailEnSequences()) {
    // The sequences of the day, named in the base's settings.
    std::vector<std::string> noms(grille.HeuresParJour());
    if (base != nullptr)
      for (std::size_t k = 0; k < noms.size() && k < base->Infos().Sequences.size(); ++k)
        noms[k] = base->Infos().Sequences[k].Libelle;
    return TitresSequences(nombre, static_cast<int>(grille.PasParHeure), preparationDebutDecale(ctx, grille), noms);
  }
  std::array<std::vector<THoraireTitre>, 2> horaires;
  if (base != nullptr)
    for (std::size_t bord = 0; bord < 2; ++bord)
      for (const auto& l : base->Infos().LibellesHoraires[bord])
        horaires[bord].push_back({l.Libelle, l.Affichage[0] != 0});
  return TitresHoraires(nombre, horaires);
}

}  // namespace

void PreparerGrilleSemaine(TCustomGrille* grille, std::uint8_t avecSaisie) {
  TContexteGrilles* ctx = ContexteGrilles();
  TGrilleSemaine p;
  if (grille == nullptr || !preparationGrilleDefinie(ctx, p)) return;
  const int jours = static_cast<int>(NombreJoursOuvres(p, 7));
  const int pas = static_cast<int>(p.PasParJour);
  grille->SetRowCount(pas);
  grille->SetColCount(jours);
  grille->SetVisibleRow(pas);
  grille->SetVisibleCol(jours);
  grille->SetCellulesParLigne(static_cast<int>(p.PasParHeure));
  if (grille->RowCount() == grille->ColCount()) grille->SetCadrePrioritaire(ssVertical);
  QStringList colonnes;
  for (int n = 0; n < jours; ++n)
    colonnes << QString::fromStdString(platform::MajusculeInitiale(
        TJoursOuvres::NomJourSelonPremierJour(p.PremierJourSemaine, JourOuvreNumero(p, static_cast<std::uint32_t>(n)), true)));
  grille->SetTitreColonnes(colonnes);
  grille->SetVertCadreAdjust(p.PasParHeure == 1 && ctx->GetPreferences().TravailEnSequences() ? caCenter : caBarre);
  TitresLignesGrille(grille, pas, avecSaisie);
  grille->SetTitreLignesTransparent(true);
  grille->SetTitreColonnesTransparent(false);
  // One reference per grid, however often the grid is set up.
  if (ctx->GrillesAvecCurseurs.insert(grille).second) ChargerCurseurs();
}

void ReleverCurseurs(TCustomGrille* grille) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx != nullptr && ctx->GrillesAvecCurseurs.erase(grille) > 0) LibererCurseurs();
}

void TitresLignesGrille(TCustomGrille* g, int nombre, std::uint8_t avecSaisie) {
  if (g == nullptr) return;
  if (TContexteGrilles* ctx = ContexteGrilles()) {
    QStringList textes;
    std::vector<std::unique_ptr<grille::TInfosLibelle>> infos;
    for (const TTitreLigne& t : preparationTitres(*ctx, nombre)) {
      textes << QString::fromStdString(t.Texte);
      switch (t.Genre) {
        case TGenreTitreLigne::Horaire: infos.push_back(std::make_unique<TInfosLibelleHoraire>(t.Bord, t.Place)); break;
        case TGenreTitreLigne::Sequence: infos.push_back(std::make_unique<TInfosLibelleSequence>(t.Sequence)); break;
        case TGenreTitreLigne::Aucun: infos.emplace_back(); break;
      }
    }
    g->SetTitreLignes(textes, std::move(infos));
  }
  if (avecSaisie == 1) InstallerSaisieLibelles(g);
}

TSeparateurGrille TypeTraitPas(TCustomGrille* grille, const TCoordonneeGrille& cellule) {
  TContexteGrilles* ctx = ContexteGrilles();
  TGrilleSemaine p;
  const int debut = preparationGrilleDefinie(ctx, p) ? preparationDebutDecale(*ctx, p) : 0;
  // The steps run down the rows (days across) unless the grid counts several cells per column.
  const bool joursEnColonnes = grille == nullptr || grille->CellulesParColonne() <= 1;
  const int index = joursEnColonnes ? cellule.Y : cellule.X;
  const int cellules = grille == nullptr ? 1 : (joursEnColonnes ? grille->CellulesParLigne() : grille->CellulesParColonne());
  return static_cast<TSeparateurGrille>(TraitPas(index, cellules, debut));
}

void InitialiserLignesCartes() {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return;
  for (TLignesCartes& table : ctx->LignesCartes) LignesCartesParDefaut(table);
  CopierLignesCartes(ctx->LignesCartes[1], ctx->CopieLignesCartes);
}

void ChargerLignesCartes(std::span<const std::uint8_t> configuration) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return;
  InitialiserLignesCartes();
  if (LireConfigurationLignesCartes(configuration, ctx->LignesCartes))
    CopierLignesCartes(ctx->LignesCartes[1], ctx->CopieLignesCartes);
}

void RetirerLigneSite() {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr || !ctx->GetAffichages().PlanningOuvert() || ctx->GetPreferences().SitesGeres()) return;
  RetirerLigneSiteDe(ctx->LignesCartes[1], ctx->CopieLignesCartes);
}

}  // namespace brevanor
