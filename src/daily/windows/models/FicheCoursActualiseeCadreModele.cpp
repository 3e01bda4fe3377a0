/*
 * Decides from plain values what one course frame shows and allows: labels, duration, buttons,
 * colour case, diagnostics and the removal of a resource. Statuses 2 to 4 count as substitutes and
 * SC_EnseignementNormal as the normal course, a split that the labels, buttons and colour case
 * have to share. Nothing is kept between calls. The base is read in two places:
 * RetraitRessourceRefuseDeLaBase gathers the counts that RetraitRessourceRefuse then judges, and
 * RessourcesLieesCadre looks up a group's components.
 */
#include "daily/windows/models/FicheCoursActualiseeCadreModele.h"

#include "model/courses/Cours.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/RelationCoursSubstitut.h"
#include "model/timetable/weeks/Substituts.h"

namespace brevanor {

std::vector<std::string> EtiquettesExcluesCadre(std::uint8_t statut, bool modifieSurSemaines) {
  if (statut >= 2 && statut <= 4)
    return {"WinEtiquetteCours_RS_EtiquetteCoursAbsence", "WinEtiquetteCours_RS_EtiquetteCoursAnnule"};
  if (statut == SC_EnseignementNormal && modifieSurSemaines)
    return {"WinEtiquetteCours_RS_EtiquetteCoursATraiter",  "WinEtiquetteCours_RS_EtiquetteCoursDeplace",
            "WinEtiquetteCours_RS_EtiquetteCoursExceptionnel", "WinEtiquetteCours_RS_EtiquetteCoursMaintenu",
            "WinEtiquetteCours_RS_EtiquetteCoursModifie",   "WinEtiquetteCours_RS_EtiquetteCoursPermanence",
            "WinEtiquetteCours_RS_EtiquetteCoursRemplacement"};
  return {};
}

TTexteDureeCadre TexteDureeCadre(bool pere, std::uint32_t enfants, std::uint32_t duree) {
  return pere ? TTexteDureeCadre{true, enfants} : TTexteDureeCadre{false, duree};
}

TBoutonsCadre BoutonsCadre(std::uint8_t statut, bool substitutOrphelin, bool consultation, bool modifiable, int contexte) {
  TBoutonsCadre b;
  // Only status 2 depends on substitutOrphelin: with no normal course to return to, the button
  // deletes instead of undoing the change. A status outside these branches leaves the key empty.
  if (statut == 2) b.CleEdition = substitutOrphelin ? "FrameFicheCoursSupprimer" : "FrameFicheCoursAnnulerModif";
  else if (statut == 3 || statut == 4) b.CleEdition = "FrameFicheCoursAnnulerModif";
  else if (statut == SC_EnseignementNormal) b.CleEdition = "FrameFicheCoursNouvelleFiche";
  b.EditionActive = !consultation;
  b.DeplacementVisible = statut == SC_EnseignementNormal && contexte != 2;
  // Computed apart from visibility, so a hidden move button may still be marked active.
  b.DeplacementActif = b.EditionActive && modifiable;
  return b;
}

int CasPanneauCadre(std::uint8_t statut, bool modifieSurSemaines) {
  if (statut >= 2 && statut <= 4) return 1;
  if (statut == SC_EnseignementNormal) return modifieSurSemaines ? 2 : 0;
  return 3;
}

bool RetraitRessourceRefuse(bool sansCoursNormal, std::uint8_t genre, std::uint32_t ressourcesHorsGroupes,
                            std::uint32_t composantesGroupe) {
  if (!sansCoursNormal) return false;
  // A group with 2 components is refused when the course holds 2 resources outside groups, since
  // taking both away would leave none; with 3 it may go.
  if (genre == GenreGroupe) return composantesGroupe >= ressourcesHorsGroupes;
  return ressourcesHorsGroupes < 2;
}

bool RetraitRessourceRefuseDeLaBase(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                    const TypeDomaineHebdomadaire& semaines) {
  // Without a base the removal is refused, not allowed by default.
  if (base == nullptr) return true;
  const bool sansCoursNormal = TSubstituts::EstSubstitut(TCours::GetStatut(base, cours)) && EstSubstitutOrphelin(base, cours);
  std::vector<TGenreRessourceEtNumero> liste;
  TRelationCoursRessource::ListerRessourcesDuCours(base, cours, liste, semaines, false, false);
  std::uint32_t horsGroupes = 0;
  // The course's groups stay out of the count because their components are weighed separately
  // against it.
  for (const auto& [g, r] : liste)
    if (g != GenreGroupe) ++horsGroupes;
  const std::uint32_t composantes =
      genre == GenreGroupe ? TRelationGroupeComposante::NombreComposantesGroupe(base, ressource) : 0;
  return RetraitRessourceRefuse(sansCoursNormal, genre, horsGroupes, composantes);
}

int RangDiagnosticCadre(const TypeDomaineHebdomadaire& semainesGrille, const TypeDomaineHebdomadaire& semainesOccupation) {
  int rang = 0;
  for (std::int32_t w = 1; w <= 55; ++w) {
    // The first occupied week settles the answer. With grid weeks 3, 5, 8 and occupation 5, 9 the
    // rank is 1; with occupation 4, 5 it is -1, although week 5 is shown.
    if (semainesOccupation.Contient(w)) return semainesGrille.Contient(w) ? rang : -1;
    if (semainesGrille.Contient(w)) ++rang;
  }
  return -1;
}

TDiagnosticLigneCadre DiagnosticLigneCadre(bool matiere, TypeDiagnostics causes) {
  if (matiere) return {causes.Rencontre(DiagnosticsLegendeMatieres), true};
  // Cause 47 alone turns the row red without a picture; 48 or 49 gives both.
  return {causes.Rencontre(TypeDiagnostics::Intervalle(47, 49)), causes.Rencontre(TypeDiagnostics::Intervalle(48, 49))};
}

int LargeurColonneNombreCadre(bool diagnostics, int largeurImage) { return diagnostics ? largeurImage + 2 : 30; }

bool NombreVisibleCadre(std::uint32_t coursDeLaFiche, std::uint32_t nombre, std::uint32_t simultane) {
  return coursDeLaFiche > 1 || nombre > 1 || simultane > 1;
}

bool RessourcesLieesCadre(TNetBase* base, std::uint8_t genreA, std::uint32_t a, std::uint8_t genreB, std::uint32_t b) {
  const auto composante = [](std::uint8_t g) { return g == GenreClasse || g == GenrePartieDeClasse; };
  // Puts the group first so that the test below handles one order only. The swapped call has a
  // class or class part second, so it does not swap again.
  if (genreB == GenreGroupe && composante(genreA)) return RessourcesLieesCadre(base, genreB, b, genreA, a);
  return genreA == GenreGroupe && composante(genreB) && a != 0 && b != 0 &&
         TRelationGroupeComposante::EstComposanteDeGroupe(base, a, genreB, b);
}

}  // namespace brevanor
