#pragma once
// The class parts and groups of a student, without a widget: the parts the student belongs to
// under their partition headings (partitions in the order of their number, parts by name
// within a partition), the groups reached through the student's class or parts (each listed
// once, by name), the short name of the title, the comments shown in place of empty lists,
// the selection's part, the removal of the student from a part through its order, the window's
// size steps and its layout.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/kit/models/Rectangle.h"

namespace brevanor {

class TNetBase;

// A row of the parts list: a partition heading or a class part.
struct TLignePartieEleve {
  bool EstEntete = false;
  std::uint32_t Numero = 0;     // the partition (heading) or the class part
  std::uint32_t Partition = 0;  // the partition of the row
  std::string Nom;              // the partition's name, or the part's in the format asked
  bool CouleurParDefaut = false;  // the partition draws its parts in the default colour (FFFF80)
  bool operator==(const TLignePartieEleve&) const = default;
};

struct TLigneGroupeEleve {
  std::uint32_t Groupe = 0;
  std::string Nom;
  bool operator==(const TLigneGroupeEleve&) const = default;
};

// What the window shows for a student.
struct TPartiesGroupesEleve {
  // The title: "FicAffLstPartiesSelectionnerEleve" (a key) without a student, else the short name.
  std::string Titre;
  bool TitreEstCle = false;
  // The general comment's key (no student: none; no class: "FicAffLstPartiesEleveDansAucuneClasse").
  std::string CleCommentaire;
  // The lists are shown (a student with a class).
  bool AvecListes = false;
  // The class has parts: the parts list, else its comment "FicAffLstPartiesPasDeParties".
  bool ClasseAvecParties = false;
  std::vector<TLignePartieEleve> Parties;
  // The groups: with none, the comment "FicAffLstPartiesPasDeGroupe".
  std::vector<TLigneGroupeEleve> Groupes;
};

// The contents for a student (0: none selected); parts named in the part-name format (0 to 3).
TPartiesGroupesEleve CalculerPartiesGroupesEleve(TNetBase* base, std::uint32_t eleve, std::int32_t formatPartie);
// The part-name format: 0 when the current work group kind is 4 or 5 and the current display's
// genre is the class-part genre (3), else 2.
std::int32_t FormatPartiesEleve(std::uint8_t typeGroupe, std::uint8_t genreAffichage);

// The class part of a selected row: 0 for a heading, a row past the end or no row.
std::uint32_t PartieDeLigne(const std::vector<TLignePartieEleve>& lignes, int index);

// Takes the student out of the part through the link's order (students managed or not as the
// base's preference says). False, with nothing done, when the student is not in that part; the
// order's refusal text in refus.
bool RetirerEleveDePartie(TNetBase* base, std::uint32_t eleve, std::uint32_t partie, bool gestionParEleve,
                          std::string& refus);

// The width the window asks for at a display size step (1 to 7; 0 otherwise).
int LargeurNecessairePartiesEleve(int pas);

// The layout of the main panel: the name title at the top, the parts title 6 pixels below it,
// the parts list panel 6 below that with half of (height - 3 titles - 24) as height, the
// groups title and list the same way; the general comment 5 from the left at half the height.
struct TDispositionPartiesEleve {
  TRect NomEleve, TitrePartie, ListePartie, TitreGroupe, ListeGroupe;
  int HautCommentaire = 0;
};
TDispositionPartiesEleve DisposerPartiesEleve(int largeur, int hauteur, int hauteurTitre);

}  // namespace brevanor
