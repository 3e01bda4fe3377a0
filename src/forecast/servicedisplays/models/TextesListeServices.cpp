/*
 * Turns one row of the services table into cell texts and decides which columns and rows a display
 * offers. The row's depth, worked out from its flags and course number, drives both the cell texts
 * and the rows shown by an expansion. Column lists are built from the feature switches, in the
 * order of their declaration. The functions keep no state between calls: durations are formatted
 * and texts measured by the callbacks the caller passes in.
 */
#include "forecast/servicedisplays/models/TextesListeServices.h"

#include <algorithm>
#include <array>

#include "print/lists/ServicesProfesseursImp.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

// Strict comparison with zero: a cell guarded by this test, or by the negative one below, stays
// blank for a zero duration.
bool tlsPositif(TDuree d) { return TDuree::Superieur(d, 0.0); }
bool tlsNegatif(TDuree d) { return TDuree::Inferieur(d, 0.0); }

}  // namespace

// The first missing entry, from the outside in, settles the depth, so the order of the tests
// matters. A row with a subject but no level-2 entry still counts as a discipline row, and the
// course number is read only once both entries are present.
TProfondeurServices ProfondeurLigneServices(const TLigneServices& l) {
  if (!l.AvecNiveau2) return TProfondeurServices::Discipline;
  if (!l.AvecMatiere) return TProfondeurServices::Ressource;
  return l.Cours == 0 ? TProfondeurServices::Matiere : TProfondeurServices::Cours;
}

int NiveauColonneServices(TColonneServices c) {
  switch (c) {
    case TColonneServices::Discipline: return 1;
    case TColonneServices::Niveau2:
    case TColonneServices::Partie: return 2;
    case TColonneServices::Matiere:
    case TColonneServices::Liees:
    case TColonneServices::Modalite: return 3;
    // The default takes the other resources and the alternation as well as the duration columns.
    default: return 4;
  }
}

std::string TexteDisciplineCellule(const TLigneServices& l, int largeur,
                                   const std::function<int(const std::string&)>& largeurTexte) {
  // A set discipline whose code is empty is treated like no discipline at all.
  if (!l.AvecDiscipline || l.CodeDiscipline.empty()) return TexteDisciplineServiceProfesseur({}, {});
  std::string complet = l.CodeDiscipline;
  if (!l.LibelleDiscipline.empty()) complet += " " + l.LibelleDiscipline;
  // A text exactly as wide as the cell fits: with a cell of 80, a full text measuring 80 is kept
  // and one measuring 81 falls back to the code. The code itself is not measured, so it may still
  // be wider than the cell.
  return largeurTexte(complet) <= largeur ? complet : l.CodeDiscipline;
}

// Each column has its own condition for showing something, and an empty string means a blank cell.
// Group rows and course rows come through the same switch, so the conditions on depth, subject and
// course keep a value off the rows where it has no meaning.
std::string TexteCelluleServices(const TLigneServices& l, TColonneServices colonne, bool nomsPonderations,
                                 bool modeProfesseur, const std::function<std::string(TDuree)>& duree) {
  const TProfondeurServices p = ProfondeurLigneServices(l);
  const bool sansMatiere = !l.AvecMatiere;
  // The callback formats a duration only when the condition holds; otherwise the cell is blank and
  // `duree` is not called.
  const auto si = [&](bool condition, TDuree d) { return condition ? duree(d) : std::string(); };
  switch (colonne) {
    case TColonneServices::Discipline:
      return TexteDisciplineServiceProfesseur(l.AvecDiscipline ? l.CodeDiscipline : std::string(), l.LibelleDiscipline);
    case TColonneServices::Niveau2: return l.AvecNiveau2 ? l.Niveau2 : std::string();
    case TColonneServices::Partie: return l.AvecNiveau2 ? l.Partie : std::string();
    case TColonneServices::Matiere:
      // The subject is cut to its first 30 characters, while the level-2 name and the class part
      // above are returned whole.
      return l.AvecNiveau2 && l.AvecMatiere ? platform::PremiersCaracteres(l.Matiere, 30) : std::string();
    case TColonneServices::Liees: return l.AvecNiveau2 && l.AvecMatiere ? l.Liees : std::string();
    case TColonneServices::AutresRessources: return l.Cours != 0 ? l.AutresRessources : std::string();
    case TColonneServices::Modalite: return l.AvecMatiere ? l.Modalite : std::string();
    case TColonneServices::Alternance: return l.Cours != 0 && l.AvecNiveau2 && l.AvecMatiere ? l.Alternance : std::string();
    case TColonneServices::Occupation: return si(tlsPositif(l.Occupation), l.Occupation);
    case TColonneServices::Ponderation:
      // In names mode the difference is never shown, even when a row has no name: group rows and
      // the whole class display get a blank cell.
      if (nomsPonderations) return modeProfesseur && l.Cours != 0 ? l.NomPonderation : std::string();
      // The difference is shown whichever its sign; only zero is left blank.
      return si(tlsPositif(l.Ecart) || tlsNegatif(l.Ecart), l.Ecart);
    case TColonneServices::Ponderee: return si(tlsPositif(l.Ponderee), l.Ponderee);
    case TColonneServices::Apport: return si(sansMatiere && tlsPositif(l.Apport), l.Apport);
    case TColonneServices::AHE:
      // A discipline row shows this figure even at zero, a class or teacher row only when it is
      // positive, and deeper rows never.
      return si(p == TProfondeurServices::Discipline || (p == TProfondeurServices::Ressource && tlsPositif(l.AHE)), l.AHE);
    case TColonneServices::HSAPlus:
      // The plus sign is added here, in front of the formatted duration; the negative column adds
      // no sign of its own.
      return sansMatiere && tlsPositif(l.HSAPositives) ? "+" + duree(l.HSAPositives) : std::string();
    case TColonneServices::HSAMoins: {
      // Discipline rows read the stored negative total, whereas level-2 rows compute their own
      // shortfall below. Subject and course rows stay blank.
      if (p == TProfondeurServices::Discipline) return si(tlsNegatif(l.HSANegatives), l.HSANegatives);
      if (p != TProfondeurServices::Ressource) return {};
      // Weighted hours plus AHE, less the contribution: 15 + 1 - 18 gives -2, which is shown,
      // while 17 + 1 - 18 gives 0 and leaves the cell blank.
      const TDuree manque = l.Ponderee + l.AHE - l.Apport;
      return si(tlsNegatif(manque), manque);
    }
    case TColonneServices::NonAssure: return si(tlsPositif(l.NonAssure), l.NonAssure);
    case TColonneServices::BesoinsReels: {
      // The contribution plus the positive overtime: 36 and 4 give 40. It appears on discipline
      // rows only, and not on the row without discipline.
      const TDuree besoins = l.Apport + l.HSAPositives;
      return si(p == TProfondeurServices::Discipline && l.AvecDiscipline && tlsPositif(besoins), besoins);
    }
    case TColonneServices::BesoinsRepartition:
      return si(p == TProfondeurServices::Discipline && l.AvecDiscipline && tlsPositif(l.BesoinsRepartition),
                l.BesoinsRepartition);
  }
  // Every enumerator returns in the switch, so this is reached only by a value outside the
  // enumeration. A new column needs its own case, or its cells stay blank.
  return {};
}

// The order of insertion is the order of the columns returned, which is why the optional modality
// is pushed between the fixed ones. Eight columns are always present and the two features bring
// the list to ten. Identifiers and description keys are kept as bare pointers, so they must be
// literals or outlive the list.
std::vector<TColonneServicesDeclaree> ColonnesServiceClasse(const TFonctionnalitesServices& f) {
  using C = TColonneServices;
  std::vector<TColonneServicesDeclaree> c{
      {C::Niveau2, "ColServiceClasseClasse", 120, "FicAffServiceClasseNomDeLaClasse", {"FicAffServiceClasseClasse"}},
      {C::Partie, "ColServiceClasseParties", 120, "FicAffServiceClasseNomPartieClasseConcerne", {"FicAffServiceClasseParties"}},
      {C::Matiere, "ColServiceClasseMatiere", 120, "FicAffServiceClasseNomDeLaMatiere", {"FicAffServiceClasseMatiere"}},
      {C::Liees, "ColServiceClasseProfesseur", 120, "FicAffServiceClasseNomDuProfesseur", {"FicAffServiceClasseProfesseur"}},
  };
  if (f.GestionModalite)
    c.push_back({C::Modalite, "ColServiceClasseMod", 75, "FicAffServiceClasseModaliteDeCours", {"FicAffServiceClasseMod"}});
  c.push_back({C::AutresRessources, "ColServiceClasseCoursAvec", 120, "FicAffServiceClasseAutresClassesConcernees",
               {"FicAffServiceClasseCoursAvec"}});
  c.push_back({C::Alternance, "ColServiceClasseAlt", 75, "FicAffServiceClasseAlternanceDuCours", {"FicAffServiceClasseAlt"}});
  c.push_back({C::Occupation, "ColServiceClasseOcc", 120, "FicAffServiceClasseDureeEnseigneeAlterClasse", {"FicAffServiceClasseOcc"}});
  c.push_back({C::Ponderee, "ColServiceClasseHEff", 120, "FicAffServiceClasseDureeCoursAlterPond", {"FicAffServiceClasseDureePon"}});
  if (f.ServiceCoursNonAssure)
    c.push_back({C::NonAssure, "ColServiceClasseNonAssure", 75, "FicAffServiceClasseDureeNonAssuree",
                 {"FicAffServiceClasseNonAssure"}});
  return c;
}

// Eleven columns without any feature, sixteen with all of them. Niveau2 holds the teacher here and
// Liees the classes, the reverse of the class display.
std::vector<TColonneServicesDeclaree> ColonnesServiceProfesseur(const TFonctionnalitesServices& f) {
  using C = TColonneServices;
  std::vector<TColonneServicesDeclaree> c{
      {C::Discipline, "ColServProfDisc", 75, "FicAffServiceProfesseurDisciplineRattachement", {"FicAffServiceProfesseurDisciplines"}},
      {C::Niveau2, "ColServProfNom", 75, "FicAffServiceProfesseurNomDuProfesseur", {"FicAffServiceProfesseurProfesseur"}},
      {C::Matiere, "ColServProfMatiere", 75, "FicAffServiceProfesseurNomDeLaMatiere", {"FicAffServiceProfesseurMatiere"}},
      {C::Liees, "ColServProfClasse", 75, "FicAffServiceProfesseurNomDeLaClasse", {"FicAffServiceProfesseurClasse"}},
  };
  if (f.GestionModalite)
    c.push_back({C::Modalite, "ColServProfMod", 90, "FicAffServiceProfesseurModaliteDeCours", {"FicAffServiceProfesseurMod"}});
  c.push_back({C::Alternance, "ColServProfAlt", 75, "FicAffServiceProfesseurAlternanceDuCours", {"FicAffServiceProfesseurAlt"}});
  c.push_back({C::Apport, "ColServProfApport", 75, "FicAffServiceProfesseurApportDuProfesseur", {"FicAffServiceProfesseurApport"}});
  c.push_back({C::Occupation, "ColServProfOcc", 75, "FicAffServiceProfesseurDureeEnseigneeAlter", {"FicAffServiceProfesseurOcc"}});
  c.push_back({C::Ponderation, "ColServProfOccPond", 75, "FicAffServiceProfesseurAfficheChoixPonderation",
               {"FicAffServiceProfesseurPond"}});
  c.push_back({C::Ponderee, "ColServProfHEff", 75, "FicAffServiceProfesseurDureeCoursAlternance", {"FicAffServiceProfesseurDureePon"}});
  c.push_back({C::AHE, "ColServProfAHE", 75, "FicAffServiceProfesseurActiviteHE", {"FicAffServiceProfesseurAHE"}});
  c.push_back({C::HSAPlus, "ColServProfHSA", 75, "FicAffServiceProfesseurHeuresSupp", {"FicAffServiceProfesseurHSAPlus"}});
  if (f.HSAnegatif)
    c.push_back({C::HSAMoins, "ColServProfHSANeg", 75, "FicAffServiceProfesseurHSANegatives", {"FicAffServiceProfesseurHSAMoins"}});
  if (f.ServiceCoursNonAssure)
    c.push_back({C::NonAssure, "ColServProfNonAssur", 75, "FicAffServiceProfesseurDureeNonAssuree",
                 {"FicAffServiceProfesseurNonAssure"}});
  // Distribution needs count only when service forecasting is on. Without them the real needs
  // column remains, with the same cell text but a longer header.
  if (f.PrevisionServices) {
    if (f.BesoinsRepartition) {
      c.push_back({C::BesoinsReels, "ColServProfBesoinsReel", 65, "FicAffServiceProfesseurHintBesoinsReels",
                   {"FicAffServiceProfesseurBesoinsReels"}});
      c.push_back({C::BesoinsRepartition, "ColServProfBesoinTRMD", 65, "FicAffServiceProfesseurHintBesoinsTRMD",
                   {"FicAffServiceProfesseurBesoinsTRMD"}});
    } else {
      c.push_back({C::BesoinsReels, "ColServProfBesoinsReel", 65, "FicAffServiceProfesseurHintBesoinsReels",
                   {"FicAffServiceProfesseurBesoins", "\r\n", "FicAffServiceProfesseurBesoinsReels"}});
    }
  }
  return c;
}

int LargeurColonneServiceProfesseur(TColonneServices colonne, int classeLargeur, bool quotiteAnnuelle) {
  using Table = std::array<int, 10>;
  static constexpr Table noms{60, 65, 70, 75, 80, 90, 100, 110, 120, 130};
  static constexpr Table modalite{70, 75, 80, 90, 95, 105, 115, 125, 135, 145};
  static constexpr Table chiffres{50, 55, 60, 65, 75, 80, 85, 90, 100, 110};
  static constexpr Table chiffresAnnuels{60, 65, 70, 80, 90, 95, 100, 110, 120, 130};
  // Same figures as `chiffres`, but a separate table: overtime columns do not widen with annual
  // quotas.
  static constexpr Table heuresSupplementaires{50, 55, 60, 65, 75, 80, 85, 90, 100, 110};
  static constexpr Table nonAssureBesoins{45, 50, 55, 60, 65, 70, 75, 80, 90, 100};
  // Clamping comes before the subtraction, so the index stays within the ten entries: class 0
  // reads the first, class 3 the third (70 for a name column) and class 12 the last.
  const std::size_t i = static_cast<std::size_t>(std::clamp(classeLargeur, 1, 10) - 1);
  using C = TColonneServices;
  switch (colonne) {
    case C::Discipline:
    case C::Niveau2:
    case C::Partie:
    case C::Matiere:
    case C::Liees:
    case C::AutresRessources: return noms[i];
    case C::Modalite: return modalite[i];
    case C::HSAPlus:
    case C::HSAMoins: return heuresSupplementaires[i];
    case C::NonAssure:
    case C::BesoinsReels:
    case C::BesoinsRepartition: return nonAssureBesoins[i];
    default: return quotiteAnnuelle ? chiffresAnnuels[i] : chiffres[i];
  }
}

// A subject row has depth 3: the teacher display shows it from level 3, the class display, one
// step shallower, from level 2.
bool LigneVisibleAuNiveau(const TLigneServices& l, int niveau, bool modeProfesseur) {
  const int p = static_cast<int>(ProfondeurLigneServices(l));
  // The class display has no discipline level: its depths start at the class.
  const int profondeur = modeProfesseur ? p : p - 1;
  return profondeur <= niveau;
}

}  // namespace brevanor
