// The permutation searches of the interactive grid (the courses that could move into a
// clicked place, the courses a picked course could swap with), the clicks of the permutation
// mode, and the half permissions of the picked course's floating card.
#include <QString>

#include "containers/TableauDomaine.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/PermutationCours.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/timetable/FrequencePossible.h"
#include "netbase/NetBase.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/Diffusion.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

namespace {

QString permutationsGrilleTexte(std::string_view cle) {
  return QString::fromStdString(TraduireOuCle(cle));
}

// The selection handed to the course lists, when they run.
void permutationTransmettre(const TTableauIndices& selection) {
  if (ContexteFichesCours() == nullptr) return;
  TTableauIndices cours;
  cours.Assigner(selection);
  (void)ActualiserSelectionDepuisFiche(cours, nullptr);
}

// The courses the engine search left in its table.
void permutationCandidats(TContexteApplication& contexte, std::int32_t numero, TTableauIndices& trouves) {
  if (const auto& table = ContexteMoteur(contexte, numero).Permutables)
    for (const TCandidatPermutation& c : table->Candidats()) (void)trouves.Inserer(c.Cours);
}

}  // namespace

void TGrilleZoom::ExecuterEnCours(const std::function<void()>& travail) {
  EnCours = true;
  struct TFin {
    bool& Drapeau;
    ~TFin() { Drapeau = false; }
  } fin{EnCours};
  travail();
}

void TGrilleZoom::ChercherPermutationsPlace(std::uint32_t place, std::uint8_t quinzaine) {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = Base();
  if (ctx == nullptr || base == nullptr || base->Contexte() == nullptr || FicheCours == nullptr) return;
  ExecuterAvecPatience(permutationsGrilleTexte("WinGrillTraitementEnCours"), [&] {
    TTableauIndices anciens;
    anciens.Assigner(FicheCours->Cours);
    FicheCours->Vider();
    ActualiserCoursSurGrille(anciens);
    ctx->GetFenetreFicheCours().Masquer();
    SetCoursSourcePermutation(0);
    SetCoursCiblePermutation(0);
    TContexteApplication& app = *base->Contexte();
    TPermutationCours recherche(app, base->GetNumero());
    recherche.ChercherPermutations(GenreGrilleVersGenreRessource(GenreGrille()), RessourceGrille(), 0,
                                   MotDe(Semaines), place, quinzaine);
    TTableauIndices trouves;
    permutationCandidats(app, base->GetNumero(), trouves);
    for (std::int32_t i = 1; i <= trouves.GetNombreElements(); ++i) (void)FicheCours->Cours.Inserer(trouves.Element(i));
    FicheCours->Domaine = Semaines;
    MontrerListeCours(FicheCours->Cours);
    ctx->GetFenetreFicheCours().Rafraichir();
    permutationTransmettre(FicheCours->Cours);
  });
}

void TGrilleZoom::ChercherPermutationsCours(std::uint32_t cours) {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = Base();
  if (ctx == nullptr || base == nullptr || base->Contexte() == nullptr) return;
  ExecuterAvecPatience(permutationsGrilleTexte("WinGrillRechercheEnCours"), [&] {
    ctx->GetFenetreFicheCours().Masquer();
    SetCoursSourcePermutation(cours);
    SetCoursCiblePermutation(0);
    TContexteApplication& app = *base->Contexte();
    TPermutationCours recherche(app, base->GetNumero());
    recherche.ChercherPermutations(GenreGrilleVersGenreRessource(GenreGrille()), RessourceGrille(), cours,
                                   MotDe(Semaines), 0, 2);
    TTableauIndices trouves;
    permutationCandidats(app, base->GetNumero(), trouves);
    for (std::int32_t i = 1; i <= trouves.GetNombreElements(); ++i) (void)ctx->FicheCours.Cours.Inserer(trouves.Element(i));
    ActualiserCoursSurGrille(trouves);
    for (TGrilleZoom* liee : GrillesLiees) liee->ActualiserCoursSurGrille(trouves);
  });
}

void TGrilleZoom::SelectionnerCoursPermutation(std::uint32_t cours, TEtatSouris options) {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = Base();
  if (ctx == nullptr || base == nullptr || FicheCours == nullptr) return;
  IAffichagesGrilles& affichages = ctx->GetAffichages();
  if (options.Double || (affichages.DialoguePermutationOuvert() && affichages.DialoguePermutationOccupe())) return;
  const bool permutable = base->Contexte() != nullptr && InfosPermutable(*base->Contexte(), base->GetNumero(), cours);
  if (permutable && CoursSourcePermutation() != 0 && GenreContexte() != ContextePlanningHebdomadaire) {
    if (SurChangementCoursCiblePermutation) SurChangementCoursCiblePermutation(cours);
    if (affichages.DialoguePermutationOuvert())
      affichages.SetCoursPermutable(cours);
    else
      affichages.OuvrirPermutation(CoursSourcePermutation(), cours);
  } else {
    affichages.TerminerPermutation(true, true);
    SetModePermutation(false);
  }
  MontrerListeCours(FicheCours->Cours);
}

void TGrilleZoom::AutoriserQuinzainesBlocFlottant(std::uint32_t cours) {
  TBloc* flottant = BlocFlottant();
  TBlocShape* forme = flottant != nullptr ? flottant->Forme() : nullptr;
  TNetBase* base = Base();
  TContexteGrilles* ctx = ContexteGrilles();
  if (forme == nullptr) return;
  forme->PoigneeGauche = forme->PoigneeDroite = 0;
  TypeCours article;
  if (base == nullptr || ctx == nullptr || !TCours::Lire(base, cours, article)) return;
  if (article.Etat == EC_Impose && !ctx->GetPreferences().DeplacementCoursVerrouilles()) return;
  const auto possible = [&](std::uint8_t periode) {
    return FrequencePossibleDuCours(base, cours, periode, Semaines, false) ? 1 : 0;
  };
  switch (article.Periode) {
    case PS_SemaineA:
      forme->PoigneeDroite = possible(PS_SemaineB);
      break;
    case PS_SemaineB:
      forme->PoigneeGauche = possible(PS_SemaineA);
      break;
    case PS_SemaineAB:
      forme->PoigneeDroite = possible(PS_SemaineA);
      forme->PoigneeGauche = possible(PS_SemaineB);
      break;
    default:
      break;
  }
}

}  // namespace brevanor
