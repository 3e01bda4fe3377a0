/*
 * Runs the dialogs by which a user pairs a subject, teacher, class or group with its GEP
 * counterpart, and leaves the writing to CorrespondancesGEP. The first three follow one path:
 * choixSimple fills a selection source, the caller's window sets the number, and the match
 * function receives it, 0 meaning removal. Groups take a longer path, with checks before the
 * window and questions after it, and can end in the fusion of two groups.
 * AffecterElevesGEPDesGroupes reads the matches already written, so it has to run after them.
 */
#include "exchange/gep/ChoixCorrespondancesGEP.h"

#include <algorithm>
#include <map>

#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/Format.h"
#include "exchange/gep/CorrespondancesGEP.h"
#include "exchange/gep/SelecRessourcesGEP.h"
#include "kernel/Traduire.h"
#include "model/administration/MatieresGEP.h"
#include "model/administration/RelationsElevesGEP.h"
#include "model/courses/Eleves.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/administration/RelationsMatieresGEP.h"
#include "model/orders/Genres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/ProceduresMatiere.h"
#include "netbase/Transactions.h"
#include "platform/Texte.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/GroupesGEP.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/NetBase.h"

namespace brevanor::gep {

namespace {

constexpr std::uint8_t choixGenreQuestion = 0;
constexpr std::uint8_t choixOuiNon = 1 | 2;
// Buttons are bits of a mask while answers are plain codes: this mask is 7, the same number as
// choixNon, so the two must not be compared with each other.
constexpr std::uint8_t choixOuiNonAnnuler = 1 | 2 | 4;
constexpr std::int32_t choixOui = 6;
constexpr std::int32_t choixNon = 7;
const std::string choixAdministration = "GEP";

// The kind of message follows from the buttons: OK alone gives an information, any other set a
// question.
std::int32_t choixMessage(TNetBase* base, const std::string& texte, std::uint8_t boutons = BoutonsMessageOk) {
  return AfficherMessageDonnees(base->Contexte(), texte,
                                boutons == BoutonsMessageOk ? GenreMessageInformation : choixGenreQuestion, boutons);
}

std::string choixCle(const char* cle) { return TraduireOuCle(cle); }

std::string choixNomGroupeGEP(TNetBase* base, std::uint32_t h) {
  TypeGroupeGEP a;
  return LireGroupeGEP(base, h, a) ? LireTexteCourt(&a.Nom) : std::string();
}

// The lines are filled before the window is called, and choix is reset so that a window that
// leaves it alone means "none". An empty fenetre counts as cancelled.
bool choixSimple(TNetBase* base, TGenreSelecGEP genre, std::uint32_t etablissement, const TFenetreChoixGEP& fenetre,
                 std::uint32_t& choix) {
  TSelecRessourcesGEP source(base, genre, etablissement, true, 0, choixAdministration);
  source.RemplirLignes(false);
  choix = 0;
  return fenetre && fenetre(source, choix);
}

}  // namespace

bool ChoisirCorrespondanceMatiere(TNetBase* base, std::uint32_t matiere, std::uint32_t etablissement,
                                  const TFenetreChoixGEP& fenetre) {
  std::uint32_t choix = 0;
  if (!choixSimple(base, TGenreSelecGEP::Matiere, etablissement, fenetre, choix)) return false;
  (void)MettreEnCorrespondanceMatiere(base, matiere, etablissement, choix);  // a refusal changes nothing
  return true;
}

bool ChoisirCorrespondanceProfesseur(TNetBase* base, std::uint32_t professeur, std::uint32_t etablissement,
                                     const TFenetreChoixGEP& fenetre) {
  std::uint32_t choix = 0;
  if (!choixSimple(base, TGenreSelecGEP::Professeur, etablissement, fenetre, choix)) return false;
  (void)MettreEnCorrespondanceProfesseur(base, professeur, etablissement, choix);  // a refusal changes nothing
  return true;
}

// The establishment only limits the list here: the match itself is one division number stored on
// the class, so it is not passed on.
bool ChoisirCorrespondanceClasse(TNetBase* base, std::uint32_t classe, std::uint32_t etablissement,
                                 const TFenetreChoixGEP& fenetre) {
  std::uint32_t choix = 0;
  if (!choixSimple(base, TGenreSelecGEP::Classe, etablissement, fenetre, choix)) return false;
  (void)MettreEnCorrespondanceClasse(base, classe, choix);  // a refusal changes nothing
  return true;
}

bool ToutesMatieresGEPOntEquivalent(TNetBase* base, std::uint32_t etablissement) {
  TSelecRessourcesGEP source(base, TGenreSelecGEP::MatiereSansEquivalent, etablissement, false, 0, choixAdministration);
  return source.RemplirLignes(false) == 0;
}

bool CreerMatiereDepuisMatiereGEP(TNetBase* base, bool creer, std::uint32_t matiere, std::uint32_t etablissement,
                                  const TFenetreChoixGEP& fenetre, std::uint32_t& matiereFaite) {
  matiereFaite = 0;
  TSelecRessourcesGEP source(base, TGenreSelecGEP::MatiereSansEquivalent, etablissement, false, 0, choixAdministration);
  if (source.RemplirLignes(false) == 0) {
    (void)choixMessage(base, Formater(choixCle("WinGEPAucuneMatiereGEPSansEquivalentZOK"), {choixAdministration}));
    return false;
  }
  std::uint32_t g = 0;
  // This list is built without the "none" choice in mind, so an answer of 0 is treated like a
  // cancellation.
  if (!fenetre || !fenetre(source, g) || g == 0) return false;
  const std::string libelle = platform::PremiersCaracteres(LibelleMatiereGEP(base, g), LongueurLibelleMatiere);
  const std::string code = platform::PremiersCaracteres(TMatiereGEP::GetCode(base, g), LongueurCodeMatiere);
  TNetGenre* table = TableMatiere(base);
  std::uint32_t faite = 0;
  // The subject, its link and the Traite of the GEP subject stand or fall together: any false
  // below refuses the whole order. The number goes through the local faite, so a failure after the
  // creation leaves matiereFaite at 0.
  const bool ok = EssayerDansTransaction(base, [&] {
    if (creer) {
      if (!CreerMatiere(table, code, libelle)) return false;
      // The new number is read from the table's current row, so nothing may move the table between
      // the creation and this line.
      faite = NumeroCourantTable(table);
    } else {
      if (!table->AllerA(matiere) || !ModifierCodeEtLibelleMatiere(table, code, libelle)) return false;
      faite = matiere;
      // A renamed subject drops its former GEP links before it gets the new one. The lookup takes
      // no establishment, so links to GEP subjects of other establishments go too.
      const std::vector<std::uint32_t> liens = TRelationMatiereMatiereGEP::RelationsDeMatiere(base, matiere);
      if (!liens.empty() && !TRelationMatiereMatiereGEP::SupprimerTableau(base, liens)) return false;
    }
    return TRelationMatiereMatiereGEP::Creer(base, faite, g, TMatiereGEP::GetCode(base, g),
                                             TMatiereGEP::GetMatricule(base, g)) &&
           TMatiereGEP::ModifierTraite(base, g, true);
  });
  if (ok)
    matiereFaite = faite;
  else
    (void)choixMessage(base, choixCle("WinGEPMatiereExisteDeja"));
  return true;
}

bool ChoisirCorrespondanceGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t etablissement, bool renommer,
                                 const TFenetreChoixGEP& fenetre, bool signaler) {
  // The flag falls at the first GEP group met; the assignment yields false, so the lambda answers
  // true, as the search in AucunGroupeGEPCompatible does once it has its answer.
  bool aucunGroupeGEP = true;
  (void)PourChaqueGroupeGEPDEtablissement(base, etablissement, [&](std::uint32_t) { return !(aucunGroupeGEP = false); });
  if (aucunGroupeGEP) {
    (void)choixMessage(base, choixCle("WinGEPAucunGroupeImporte") + " " + choixAdministration + ".");
    return false;
  }
  // The compatibility test only applies to a group without match. A matched one must still reach
  // the window, where "none" is the way to remove its match.
  if (TAccesGroupes::GetGroupeGEP(base, groupe) == 0 && AucunGroupeGEPCompatible(base, groupe, etablissement)) {
    (void)choixMessage(base, choixCle("WinGEPAucunbGoupe") + " " + choixAdministration + choixCle("WinGEPNEstConstitue"));
    return false;
  }
  TSelecRessourcesGEP source(base, TGenreSelecGEP::GroupeCompatible, etablissement, true, groupe, choixAdministration);
  source.RemplirLignes(false);
  std::uint32_t choix = 0;
  if (!fenetre || !fenetre(source, choix)) return false;
  // The answer of the match is dropped: true means here that the user validated the window, not
  // that a match was written. Choosing "none" for a group that has no match does nothing and asks
  // nothing.
  if (choix != 0) {
    (void)MettreEnCorrespondanceGroupe(base, groupe, choix, renommer, signaler);
  } else if (TAccesGroupes::GetGroupeGEP(base, groupe) != 0 &&
             choixMessage(base, choixCle("WinGEPSupprimerCorrespondance"), choixOuiNon) == choixOui) {
    (void)SupprimerCorrespondanceGroupe(base, groupe);  // a refusal changes nothing
  }
  return true;
}

bool MettreEnCorrespondanceGroupe(TNetBase* base, std::uint32_t groupe, std::uint32_t groupeGEP, bool renommer,
                                  bool signaler) {
  // Both names are read before any change, since the messages must show the name the group had
  // before a renaming.
  const std::string nomG = TAccesGroupes::GetNom(base, groupe);
  const std::string nomH = choixNomGroupeGEP(base, groupeGEP);
  std::string nouveau;
  // Stays silent when no renaming took place or the group got the GEP name itself. If "3A" was
  // taken and the group became "_3A", the user is told.
  const auto signalerRenommage = [&] {
    if (nouveau.empty() || nouveau == nomH) return;
    (void)choixMessage(base, choixCle("WinGEPDejaUnGroupeNomme") + " '" + nomH + "' \r\n" + choixCle("WinGEPLeGroupe") +
                                 " '" + nomG + "' " + choixCle("WinGEPSAppelleraDesormais") + " '" + nouveau + "' ");
  };
  // The pair already exists, so there are no questions; only a wanted and still missing renaming
  // leads to a new application.
  if (TAccesGroupes::GetGroupeGEP(base, groupe) == groupeGEP) {
    if (!renommer || nomG == nomH) return true;
    const bool ok = AppliquerCorrespondanceGroupe(base, groupe, groupeGEP, true, &nouveau);
    signalerRenommage();
    return ok;
  }
  // Classes are counted once however many parts they bring: a group with two parts of one class
  // and the whole of another counts 2, and needs a GEP group of 2 divisions.
  if (NombreClassesDuGroupe(base, groupe) != DivisionsDuGroupeGEP(base, groupeGEP).size()) {
    (void)choixMessage(base, choixCle("WinGEPAffectationImpossible") + "\r\n" + choixCle("WinGEPNombreComposantesDifferent"));
    return false;
  }
  // Keeps one other group holding this GEP group, the last listed if there are several; 0 means
  // that a simple confirmation is enough.
  std::uint32_t autre = 0;
  for (std::uint32_t g : TAccesGroupes::GroupesDeGroupeGEP(base, groupeGEP))
    if (g != groupe) autre = g;
  if (autre != 0) {
    const std::string nomAutre = TAccesGroupes::GetNom(base, autre);
    const std::int32_t r = choixMessage(
        base,
        choixCle("WinGepGroupeZOKAPourNom") + nomAutre + "'\r\n" + choixCle("WinGepEstDejaEnCorrespondance") + nomH +
            "'.\r\n\r\n" + choixCle("WinGepVoulezVousFusionner") + nomG + choixCle("WinGepEt") + nomAutre +
            choixCle("WinGEPEnUnSeulGroupe") + "\r\n",
        choixOuiNonAnnuler);
    // Yes merges the two groups and ends here, without the renaming and the placing of students
    // below. No goes on to take the GEP group away from the other group, after a second
    // confirmation; any other answer stops.
    if (r == choixOui) return IdentifierGroupes(base, groupe, TypeDomaineHebdomadaire::AnneeEntiere(), autre);
    if (r != choixNon) return false;
    if (choixMessage(base,
                     choixCle("WinGepConfirmezVousLaMiseEnCorrespondance") + " " + choixCle("WinGEPDeGuillemet") + nomG +
                         choixCle("WinGEPAvec") + nomH + "' ?\r\n",
                     choixOuiNon) != choixOui)
      return false;
    // This test must come before the other group loses its match: it compares with the groups that
    // still hold the GEP group, and with none left it would answer true at once.
    if (!CoursGroupeCompatiblesGroupeGEP(base, groupe, groupeGEP)) {
      (void)choixMessage(base, choixCle("WinGEPLaMiseEnCorrespondanceDe") + nomG + choixCle("WinGEPAvec") + nomH +
                                   choixCle("WinGEPEstImpossible") + "\r\n" + choixCle("WinGEPCarZoKIncompatibles"));
      return false;
    }
    if (!SupprimerCorrespondanceGroupe(base, autre)) return false;
  } else if (choixMessage(base, choixCle("WinGEPConfirmerCorrespondance2Groupes"), choixOuiNon) != choixOui) {
    return false;
  }
  const bool ok = AppliquerCorrespondanceGroupe(base, groupe, groupeGEP, renommer, &nouveau);
  // Can be called after a failure too: nouveau is then empty and no message appears.
  signalerRenommage();
  // Students are placed only now because the placing finds the GEP group through the match just
  // written.
  if (ok && signaler) (void)AffecterElevesGEPDesGroupes(base, {groupe});
  return ok;
}

std::vector<std::uint32_t> CorrespondanceAutomatiqueGroupes(TNetBase* base, std::uint32_t etablissement,
                                                            bool renommer) {
  std::vector<std::uint32_t> notes;
  std::uint32_t impossibles = 0;
  for (std::uint32_t g : NumerosSelonIndex(TAccesGroupes::Table(base), 1)) {
    const std::string nom = TAccesGroupes::GetNom(base, g);
    if (nom.empty() || TAccesGroupes::GetGroupeGEP(base, g) != 0) continue;
    if (!ChercherGroupeGEPParNom(base, etablissement, nom)) continue;
    const std::uint32_t h = NumeroCourantTable(TableGroupeGEP(base));
    // The name is compared again for strict equality. The second test settles duplicates: of two
    // groups with the same name, the first one matched takes the GEP group and the second is
    // passed over.
    if (choixNomGroupeGEP(base, h) != nom || !TAccesGroupes::GroupesDeGroupeGEP(base, h).empty()) continue;
    if (!GroupeGEPCompatible(base, h, g)) {
      // Only components that do not fit are counted for the message; a match refused further down
      // is simply absent from the result.
      ++impossibles;
      continue;
    }
    if (CoursGroupeCompatiblesGroupeGEP(base, g, h) && AppliquerCorrespondanceGroupe(base, g, h, renommer))
      notes.push_back(g);
  }
  if (impossibles != 0)
    (void)choixMessage(base, Formater(choixCle("WinGEPNgroupesCorrespondanceImpossible"), {impossibles}));
  return notes;
}

TAffectationElevesGEP AffecterElevesGEPDesGroupes(TNetBase* base, const std::vector<std::uint32_t>& groupes) {
  TAffectationElevesGEP bilan;
  // The base's students by their GEP student.
  std::map<std::uint32_t, std::vector<std::uint32_t>> elevesParGEP;
  // One pass over the students builds the lookup, so the links of each group need no search of
  // their own. Several students may share a GEP student, and all of them are then placed.
  for (std::uint32_t e : NumerosSelonIndex(TEleve::Table(base), 1)) {
    TypeEleve article;
    if (TEleve::LireArticle(base, e, article) && article.EleveGEP != 0) elevesParGEP[article.EleveGEP].push_back(e);
  }
  for (std::uint32_t g : groupes) {
    const std::uint32_t h = TAccesGroupes::GetGroupeGEP(base, g);
    if (h == 0) continue;
    // With parts 12 and 15 of class 4 and part 20 of class 7 this gives 4: {12, 15} and 7: {20}. A
    // student of class 7 goes to part 20; one of class 4 has no single target and sets Echec; one
    // of class 9 is passed over.
    std::map<std::uint32_t, std::vector<std::uint32_t>> partiesParClasse;
    for (const auto& [genre, numero] : TAccesGroupes::ComposantesDeGroupe(base, g))
      if (genre == 3) partiesParClasse[TAccesPartiesDeClasse::GetClasse(base, numero)].push_back(numero);
    for (const auto& [classe, parties] : partiesParClasse)
      if (parties.size() > 1 && std::find(bilan.Notes.begin(), bilan.Notes.end(), g) == bilan.Notes.end())
        bilan.Notes.push_back(g);
    for (std::uint32_t lien : TRelationGroupeEleveGEP::ListerDeGroupeGEP(base, h)) {
      std::uint32_t eleveGEP = 0;
      if (!LireNombreChampGenre(TRelationGroupeEleveGEP::Table(base), lien, "EleveGEP", eleveGEP)) continue;
      for (std::uint32_t eleve : elevesParGEP[eleveGEP]) {
        const auto it = partiesParClasse.find(TRelationRessourceEleve::ClasseDEleve(base, eleve));
        if (it == partiesParClasse.end()) continue;  // the group holds his class whole
        if (it->second.size() != 1 || !AffecterEleveARessource(base, it->second.front(), eleve, 3, false))
          bilan.Echec = true;
      }
    }
  }
  // Notes may be filled without any failure; the user is only disturbed when a student was really
  // left unplaced.
  if (!bilan.Echec) return bilan;
  if (!bilan.Notes.empty())
    bilan.Confirme = choixMessage(base, choixCle("ConfirmationPbGepAffectationEleveGroupe"), choixOuiNon) == choixOui;
  else
    (void)choixMessage(base, choixCle("WinGepMessageAffectationEleve"));
  return bilan;
}

}  // namespace brevanor::gep
