#pragma once
// The user's choice of a correspondence: the selection source of the kind is shown through the
// selection window the caller gives (its answer false: cancelled, nothing changes), then the
// choice is applied by CorrespondancesGEP. For subjects, teachers and classes the "none" row
// removes the correspondence at once; for a group it asks "WinGEPSupprimerCorrespondance"
// first. Messages and questions go through the context's message hook.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

class TNetBase;

namespace gep {

class TSelecRessourcesGEP;

// The selection window: shows the source, true with the chosen item (0 for "none") once the
// user validated, false when cancelled.
using TFenetreChoixGEP = std::function<bool(TSelecRessourcesGEP& source, std::uint32_t& choix)>;

// False when the user cancelled (or, for a group, when no GEP group could be offered).
bool ChoisirCorrespondanceMatiere(TNetBase* base, std::uint32_t matiere, std::uint32_t etablissement,
                                  const TFenetreChoixGEP& fenetre);
bool ChoisirCorrespondanceProfesseur(TNetBase* base, std::uint32_t professeur, std::uint32_t etablissement,
                                     const TFenetreChoixGEP& fenetre);
bool ChoisirCorrespondanceClasse(TNetBase* base, std::uint32_t classe, std::uint32_t etablissement,
                                 const TFenetreChoixGEP& fenetre);
// True when every GEP subject of the establishment has a subject of its name and code.
bool ToutesMatieresGEPOntEquivalent(TNetBase* base, std::uint32_t etablissement);
// A subject made (creer) or the subject given renamed after a GEP subject without equivalent
// that the user picks, and linked with it, in one base transaction. True once a GEP subject was
// picked; the subject made or renamed in matiereFaite (0 when the order refused, the user then
// told "WinGEPMatiereExisteDeja").
bool CreerMatiereDepuisMatiereGEP(TNetBase* base, bool creer, std::uint32_t matiere, std::uint32_t etablissement,
                                  const TFenetreChoixGEP& fenetre, std::uint32_t& matiereFaite);
// renommer: the group takes its GEP group's name; signaler: once matched, the group's GEP
// students are placed in its parts and the user told of those left (AffecterElevesGEPDesGroupes).
bool ChoisirCorrespondanceGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t etablissement, bool renommer,
                                 const TFenetreChoixGEP& fenetre, bool signaler = false);
// The interactive match of the group with the GEP group (the questions of the user).
bool MettreEnCorrespondanceGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t groupeGEP, bool renommer,
                                  bool signaler = false);

// Matches by name every group without GEP group whose name is exactly that of a GEP group of
// the establishment that no group has yet, when the components fit; the candidates whose
// components do not fit are counted and reported. Answers the groups matched.
std::vector<std::uint32_t> CorrespondanceAutomatiqueGroupes(TNetBase* base, std::uint32_t etablissement,
                                                            bool renommer);

// Places the GEP students of each group's GEP group in the group's part of their class, when
// the group has exactly one part of that class and it shares its class with no other part of
// the group. When a student could not be placed the user is told: asked
// "ConfirmationPbGepAffectationEleveGroupe" when some groups had parts sharing a class (those
// groups answered in Notes, for the caller's extraction), else "WinGepMessageAffectationEleve".
struct TAffectationElevesGEP {
  bool Echec = false;                // a student could not be placed
  std::vector<std::uint32_t> Notes;  // the groups with parts sharing a class
  bool Confirme = false;             // the user answered Yes to the question
};
TAffectationElevesGEP AffecterElevesGEPDesGroupes(TNetBase* base, const std::vector<std::uint32_t>& groupes);

}  // namespace gep
}  // namespace brevanor
