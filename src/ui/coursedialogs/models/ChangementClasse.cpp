/*
 * Moves a student to another class, or out of any class when the number is 0, then aligns the
 * student's class parts with the ticked lines. ChangerClasseEleve is the entry point: it either
 * changes the class directly or builds a TChangementClasse, lets the dialog tick its lines and
 * applies it. The class change is a transaction of its own and comes first; the parts are handled
 * only once it has been committed.
 */
#include "ui/coursedialogs/models/ChangementClasse.h"

#include <cctype>

#include "core/objects/Classe.h"
#include "core/services/Resultat.h"
#include "kernel/Traduire.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The student into the class, all or nothing: a refused change (its former class already
// left) is undone, then told.
bool AffecterClasse(TNetBase* base, std::uint32_t eleve, std::uint32_t classe, const TInformerChangementClasse& informer) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TTransactionGardee transaction(zok != nullptr ? zok->DebuterTransaction(false) : nullptr);
  // The assignment gets no informer, so a refusal is told once, by the general message after the
  // undo. The class is read back because success requires the student to be really in it.
  const bool fait = classe == 0 ? SupprimerClasseDEleve(base, eleve, true, true)
                                : AffecterEleveAvecMessage(base, GenreClasse, classe, eleve, nullptr) &&
                                      TRelationRessourceEleve::ClasseDEleve(base, eleve) == classe;
  if (fait) {
    // The commit can fail too; its error is owned here, so its message is passed on before the
    // release.
    TErreur* erreur = transaction.Valider();
    if (erreur == nullptr) return true;
    if (informer) informer(erreur->Message());
    Liberer(erreur);
    return false;
  }
  transaction.Annuler();
  if (informer) informer(TraduireOuCle("FicAffChangementClasseChangementRefuse"));
  return false;
}

}  // namespace

TChangementClasse::TChangementClasse(TNetBase* base, std::uint32_t eleve, std::uint32_t nouvelleClasse)
    : Base(base),
      EleveChange(eleve),
      Ancienne(TRelationRessourceEleve::ClasseDEleve(base, eleve)),
      Nouvelle(nouvelleClasse) {
  Incompatibles = [base](std::uint32_t partie, std::uint32_t autre) {
    return TRelationPartiesDeClasse::PartiesIncompatibles(base, partie, autre);
  };
  // Leaving a class offers no parts, so the list stays empty.
  if (Nouvelle == 0) return;
  std::uint32_t rangPartition = 0;
  for (const std::uint32_t partition : TPartition::PartitionsDeClasse(base, Nouvelle)) {
    ++rangPartition;
    // A partition's own line comes before its parts, with part 0 and rank 0. Partitions of 2 and 1
    // parts give 5 lines, with part ranks 0, 1, 2, 0, 1 and partition ranks 1, 1, 1, 2, 2.
    LignesFenetre.push_back({0, partition, 0, rangPartition});
    std::uint32_t rangPartie = 0;
    for (const std::uint32_t partie : TPartition::PartiesDePartition(base, partition))
      LignesFenetre.push_back({partie, partition, ++rangPartie, rangPartition});
  }
}

void TChangementClasse::CalculerExclusions() {
  // Rebuilt from nothing each time, since a line excluded by two ticked parts must stay excluded
  // when only one of them is unticked.
  for (TLigneChangementClasse& l : LignesFenetre) l.Exclue = false;
  for (const TLigneChangementClasse& cochee : LignesFenetre) {
    if (cochee.EstPartition() || !cochee.Coche) continue;
    for (TLigneChangementClasse& l : LignesFenetre)
      if (!l.EstPartition() && l.Partie != cochee.Partie && Incompatibles(cochee.Partie, l.Partie)) l.Exclue = true;
  }
}

bool TChangementClasse::Basculer(std::size_t i) {
  if (LectureSeule || i >= LignesFenetre.size()) return false;
  TLigneChangementClasse& l = LignesFenetre[i];
  // Refusing excluded lines keeps a part from being ticked beside one that excludes it.
  if (l.EstPartition() || l.Exclue) return false;
  l.Coche = !l.Coche;
  CalculerExclusions();
  return true;
}

std::string TChangementClasse::CleTitre() const {
  return Ancienne != 0 ? "FicAffChangementClasseChangerEleveDeClasse" : "FicAffChangementClasseAffecterUnEleveAUneClasse";
}

bool TChangementClasse::Appliquer(const TInformerChangementClasse& informer) {
  if (LectureSeule) return false;
  // On failure the parts are left untouched, as they belong to a class the student did not join.
  if (!AffecterClasse(Base, EleveChange, Nouvelle, informer)) return false;
  for (const TLigneChangementClasse& l : LignesFenetre) {
    if (l.EstPartition()) continue;
    // A ticked part is assigned; an unticked one loses its link if the student has one, a number
    // of 0 meaning there is none. These results do not alter the return value, which reports the
    // class change.
    if (l.Coche) {
      (void)AffecterEleveAvecMessage(Base, GenrePartieDeClasse, l.Partie, EleveChange, informer);
    } else if (const std::uint32_t lien =
                   TRelationRessourceEleve::Numero(Base, GenrePartieDeClasse, l.Partie, EleveChange)) {
      (void)SupprimerRelationRessourceEleve(Base, lien, true, true, true);
    }
  }
  return true;
}

std::string NomAfficheEleve(std::string_view nom, std::string_view prenom) {
  std::string texte;
  // The cast to unsigned char is required: toupper is undefined for a negative char, which
  // accented bytes can be.
  for (const char c : nom) texte += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  texte += ' ';
  bool majuscule = true;
  for (std::size_t i = 0; i < prenom.size(); ++i) {
    const char c = prenom[i];
    // Only the first given name is kept: "anne-lise marie" gives "Anne-Lise". A space among the
    // first three characters does not cut, so a very short first word keeps what follows it.
    if (c == ' ' && i >= 3) break;
    texte += static_cast<char>(majuscule ? std::toupper(static_cast<unsigned char>(c))
                                         : std::tolower(static_cast<unsigned char>(c)));
    // Only a hyphen brings back a capital; a letter after a kept space is lower case.
    majuscule = c == '-';
  }
  return texte;
}

bool ChangerClasseEleve(TNetBase* base, std::uint32_t eleve, std::uint32_t classe, bool avecFiche,
                        const TFicheChangementClasseModale& fiche, const TInformerChangementClasse& informer,
                        bool lectureSeule) {
  // Already being in the class counts as success, even in read-only mode, and no dialog opens.
  if (TRelationRessourceEleve::ClasseDEleve(base, eleve) == classe) return true;
  if (!avecFiche) return !lectureSeule && AffecterClasse(base, eleve, classe, informer);
  TChangementClasse changement(base, eleve, classe);
  changement.LectureSeule = lectureSeule;
  // A needed dialog that is not supplied, or that returns false, stops here before anything is
  // written.
  if (changement.FenetreNecessaire() && (!fiche || !fiche(changement))) return false;
  return changement.Appliquer(informer);
}

}  // namespace brevanor
