#pragma once
// The two modes of a print dialog (a list or sheets, a list or a grid): the mode kept in the
// dialog's bag under the dialog's key, and each mode's report options in a node of its own, so
// that changing the mode never mixes the options of one with the other's; and the teacher
// sheet dialog's three choices, two of them in nodes likewise.
#include <array>
#include <cstdint>

namespace brevanor {

class TProprietes;
class TRapport;
class TRapportListeZOK;

class TModesFiche {
 public:
  // The bag's key of the mode and the node names of modes 0 and 1.
  TModesFiche(const char* cle, const char* noeud0, const char* noeud1) : Cle(cle), Noeuds{noeud0, noeud1} {}
  std::int32_t ChoixImp = 0;
  // Missing or of another kind: mode 0, written at once; a value out of range reads as mode 0;
  // both nodes made.
  void LireMode(TProprietes& sac);
  // The report reads the mode's node.
  void LireOptionsMode(TProprietes& sac, TRapport& rapport) const;
  // The mode written, its node cleared and written by the report.
  void EnregistrerMode(TProprietes& sac, TRapport& rapport) const;
  const char* NomNoeud(std::int32_t mode) const { return Noeuds[mode == 1 ? 1 : 0]; }
  // The node of a mode, made empty when missing or when its name holds another kind.
  TProprietes& Noeud(TProprietes& sac, std::int32_t mode) const;

 private:
  const char* Cle;
  std::array<const char*, 2> Noeuds;
};

// The teacher identity and service sheet dialog's choice in its bag: "ChoixImp" (0 the list,
// 1 the contact sheets, 2 the statement) and the nodes "Liste" and "Fiche" holding the list's
// and the sheets' report options. The statement's options stay in the bag itself.
class TChoixFicheVS {
 public:
  static constexpr std::int32_t ChoixListe = 0, ChoixFiche = 1, ChoixEtat = 2;
  std::int32_t Choix = ChoixEtat;
  // Missing or of another kind: the statement, written at once; a value out of range reads as
  // the statement; both nodes made.
  void Lire(TProprietes& sac);
  // The choice written alone (the statement writes its own options besides).
  void EcrireChoix(TProprietes& sac) const;
  // The list's or the sheets' report reads its node: the list with the teacher list's title,
  // the sheets with their document title and no page title, also when one was saved.
  void LireOptions(TProprietes& sac, TRapportListeZOK& rapport) const;
  // The choice written, the node of the list or the sheets emptied and written by the report.
  void Enregistrer(TProprietes& sac, TRapportListeZOK& rapport) const;
};

// The contact sheets' document title.
inline constexpr const char* TitreFichesCoordonneesProfesseurs = "Coordonnées personnels des professeurs";

}  // namespace brevanor
