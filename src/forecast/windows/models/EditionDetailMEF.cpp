// The MEF detail rows' editors over the relation orders.
#include "forecast/windows/models/EditionDetailMEF.h"

#include <algorithm>
#include <vector>

#include "core/objects/Duree.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "model/courses/Mef.h"
#include "model/orders/Genres.h"
#include "kernel/Traduire.h"
#include "model/forecast/EntretienRelationsMatiereMEF.h"
#include "model/forecast/RelationsMatiereMEF.h"
#include "model/forecast/RelationsStructureMatiereMEF.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/OutilDuree.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/FichierReseau.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

const char* const edmEffectif = "TOrdreModifierEffectifRelationMatiereMEF";
const char* const edmEffectifParGroupe = "TOrdreModifierEffectifParGroupeRelationMatiereMEF";

// Only spaces and tabs count as blank. An empty text is blank too, as the search then finds
// nothing.
bool edmVide(const std::string& texte) { return texte.find_first_not_of(" \t") == std::string::npos; }

// Runs the order on every relation of the row, in increasing numbers; stops at the first refusal.
bool edmSurChaque(const TLigneDetailMEF& ligne, const std::function<bool(std::uint32_t)>& ordre) {
  // A row without relations answers true, so the transaction around it ends as a success with
  // nothing sent.
  for (const std::uint32_t relation : ligne.Relations)
    if (!ordre(relation)) return false;
  return true;
}

using ChampColonnesDetailMEF = TChampModele<&TypeInfosBase::PreferencesPrev, std::uint8_t, 1>;

}  // namespace

// When the base, its context or its settings are absent the answer is 0, which hides no column.
std::uint8_t OptionsColonnesDetailMEF(TNetBase* base) {
  const TypeInfosBase* infos =
      base != nullptr && base->Contexte() != nullptr ? InfosBases(*base->Contexte(), base->GetNumero()) : nullptr;
  return infos != nullptr ? LireChamp<ChampColonnesDetailMEF>(*infos) : 0;
}

// Every column starts visible, so a column added without an option of its own is shown. With
// options 5 (1 + 4), the weighting and the three GEP columns are hidden and the election mode
// stays.
std::array<bool, NombreColonnesDetailMEF> ColonnesVisiblesDetailMEF(std::uint8_t options) {
  std::array<bool, NombreColonnesDetailMEF> v;
  v.fill(true);
  v[ColDetailPonderation] = (options & MasquerPonderationDetail) == 0;
  v[ColDetailModalite] = (options & MasquerModaliteDetail) == 0;
  for (const std::uint8_t c : {ColDetailDureeGEP, ColDetailMinMaxGEP, ColDetailDedoubleeGEP})
    v[c] = (options & MasquerGEPDetail) == 0;
  return v;
}

TEditionDetailMEF::TEditionDetailMEF(TNetBase* base, IServicesDetailMEF* services) : Base(base), Services(services) {}

// The null test comes first because the next one dereferences Base. Methods that pass this check
// can therefore use Base without testing it again.
bool TEditionDetailMEF::Consultation() {
  return Base == nullptr || Base->GetModeOuverture() == GOF_LectureSeule || Servir().ConsultationSeule();
}

// Wider actions such as the removal, the activation or the subject change do not use this test,
// because they accept rows it turns away.
bool TEditionDetailMEF::Modifiable(const TLigneDetailMEF& ligne) {
  return !Consultation() && !ligne.EstTitre() && ligne.Desactivee == 0 && ligne.AvecSousServices == 0;
}

// Common path of the edits: the work runs inside one transaction and its false answer is what
// makes the transaction fail. The result is filled by the work through r, so it has to outlive the
// transaction to be shown, and is freed after that.
bool TEditionDetailMEF::Appliquer(const std::function<bool(TResultatParCode**)>& travail) {
  TResultatParCode* r = nullptr;
  // The orders move the relation table's current record; this guard keeps the position the caller
  // had.
  const TPositionGardee garde(TRelationMatiereMEF::Table(Base));
  const bool fait = EssayerDansTransaction(Base, [&] { return travail(&r); });
  if (!fait) {
    Servir().Bip();
    Servir().Information(r != nullptr ? r->Message() : std::string());
  }
  if (r != nullptr) Liberer(r);
  return fait;
}

bool TEditionDetailMEF::EditerEffectif(const TLigneDetailMEF& ligne, const TSaisieCellule& saisie) {
  // A row with MEF rank 0 is refused, as is a blank entry: here blank means abandoned, whereas for
  // the pupils per group it means 0.
  if (!Modifiable(ligne) || ligne.RangMEF == 0 || !saisie.Validee || edmVide(saisie.Texte)) return false;
  std::uint32_t valeur = 0;
  if (!NombreSaisi(saisie.Texte, valeur)) return false;
  return SurChaqueRelation(ligne, [&](std::uint32_t n, TResultatParCode** r) {
    return ModifierNombreRelationMatiereMEF(Base, edmEffectif, n, valeur, r);
  });
}

bool TEditionDetailMEF::EditerEffectifParGroupe(const TLigneDetailMEF& ligne, const TSaisieCellule& saisie) {
  if (!Modifiable(ligne) || !saisie.Validee) return false;
  std::uint32_t valeur = 0;
  // Only a non-blank text has to be a number. A blank one skips the parsing and leaves valeur at
  // 0, which is then written.
  if (!edmVide(saisie.Texte) && !NombreSaisi(saisie.Texte, valeur)) return false;
  return SurChaqueRelation(ligne, [&](std::uint32_t n, TResultatParCode** r) {
    return ModifierNombreRelationMatiereMEF(Base, edmEffectifParGroupe, n, valeur, r);
  });
}

bool TEditionDetailMEF::ChoisirDureeDedoubleeGEP(const TLigneDetailMEF& ligne) {
  if (!Modifiable(ligne)) return false;
  const std::int32_t pas = Servir().ChoisirPas("FicCoursDuree", Pas(ligne.DureeDedoublee));
  // Only a negative answer is a cancel; 0 steps is a real choice and is written as a zero
  // duration.
  if (pas < 0) return false;
  // Converted once before the transaction, so every relation of the row receives exactly the same
  // value.
  const double duree = Duree(pas);
  return SurChaqueRelation(ligne, [&](std::uint32_t n, TResultatParCode** r) { return FixerDureeDedoublee(Base, n, duree, r); });
}

// Joins the two levels: Appliquer holds the transaction, and edmSurChaque gives each relation to
// the procedure and stops at the first refusal. The modification is signalled only after the
// transaction has succeeded.
bool TEditionDetailMEF::SurChaqueRelation(const TLigneDetailMEF& ligne,
                                          const std::function<bool(std::uint32_t, TResultatParCode**)>& procedure) {
  const bool fait = Appliquer(
      [&](TResultatParCode** r) { return edmSurChaque(ligne, [&](std::uint32_t n) { return procedure(n, r); }); });
  if (fait) Servir().SignalerModification();
  return fait;
}

// Both conversions depend on the grid of the base's context. They dereference Base without a test,
// so callers go through Modifiable first.
std::int32_t TEditionDetailMEF::Pas(double duree) { return TOutilDuree::DureeVersPas(*Base->Contexte(), TDuree(duree)); }
double TEditionDetailMEF::Duree(std::int32_t pas) { return TOutilDuree::PasVersDuree(*Base->Contexte(), pas).Valeur(); }

// Writes the field, then carries it to the structures, relation by relation in the same
// transaction. If the structures of the second relation refuse, the field change of the first is
// undone as well.
bool TEditionDetailMEF::ChampEtStructures(const TLigneDetailMEF& ligne, const char* ordre, std::uint32_t valeur,
                                          bool (*structures)(TNetBase*, std::uint8_t, TResultatParCode**)) {
  return SurChaqueRelation(ligne, [&](std::uint32_t n, TResultatParCode** r) {
    if (!ModifierNombreRelationMatiereMEF(Base, ordre, n, valeur, r)) return false;
    // Read after the order, so the durations tested below are those the relation has once the
    // field is changed. Without a structure procedure, or if the relation cannot be read, the
    // field change alone counts as success.
    TypeRelationMatiereMEF rel;
    if (structures == nullptr || !TRelationMatiereMEF::Lire(Base, n, rel)) return true;
    const double durees[] = {rel.DureeClasseEtablissement, rel.DureeDedoubleeEtablissement,
                             rel.DureeReduiteEtablissement};
    for (std::uint8_t genre = 0; genre < 3; ++genre) {
      // Kinds without hours are skipped. With 3 class hours, 0 split and 1 reduced, the procedure
      // runs for kinds 0 and 2.
      if (!TDuree::Superieur(TDuree(durees[genre]), 0.0)) continue;
      TNetGenre* table = TRelationMatiereMEF::Table(Base);
      // The procedure is given no relation number, so it works from the table's current record.
      // The position is set again for each kind because the previous call may have moved it.
      if (table == nullptr || !table->AllerA(n) || !structures(Base, genre, r)) return false;
    }
    return true;
  });
}

bool TEditionDetailMEF::ChoisirPonderation(const TLigneDetailMEF& ligne) {
  std::uint32_t ponderation = 0;
  if (!Modifiable(ligne) || !Servir().ChoisirPonderation(ponderation)) return false;
  return ChampEtStructures(ligne, "TOrdreModifierPonderationRelationMatiereMEF", ponderation,
                           &ReporterPonderationSurStructuresPRV);
}

bool TEditionDetailMEF::ChoisirModalite(const TLigneDetailMEF& ligne) {
  std::uint32_t modalite = 0;
  if (!Modifiable(ligne) || !Servir().ChoisirModalite(modalite)) return false;
  return ChampEtStructures(ligne, "TOrdreModifierModaliteDElectionRelationMatiereMEF", modalite,
                           &ReporterModaliteSurStructuresPRV);
}

bool TEditionDetailMEF::ChoisirDiscipline(const TLigneDetailMEF& ligne) {
  std::uint32_t discipline = 0;
  if (!Modifiable(ligne) || !Servir().ChoisirDiscipline(discipline)) return false;
  // No structure procedure is passed: the discipline changes on the relations alone.
  return ChampEtStructures(ligne, "TOrdreModifierDisciplineRelationMatiereMEF", discipline, nullptr);
}

// A null row stands for the creation row. Modifiable is not used, since a switched-off sub-service
// still accepts a new subject.
bool TEditionDetailMEF::ChoisirMatiere(const TLigneDetailMEF* ligne) {
  if (Consultation() || (ligne != nullptr && (ligne->EstTitre() || ligne->SousService == 0))) return false;
  const std::set<std::uint32_t>& mefs = SessionPrevision(Base).MEFsDuDetail;
  // Tested before the chooser opens, so the user is not asked for a subject that no MEF would
  // receive.
  if (ligne == nullptr && mefs.empty()) return false;
  std::uint32_t matiere = 0;
  // Subject 0 is refused even when the chooser answers true, unlike the weighting, where 0 is a
  // valid choice meaning none.
  if (!Servir().ChoisirMatiere(matiere) || matiere == 0) return false;
  if (ligne != nullptr)
    return ChampEtStructures(*ligne, "TOrdreModifierMatiereRelationMatiereMEF", matiere,
                             &ReporterMatiereSurStructuresPRV);
  // Every MEF gets its relation, or none does.
  const bool fait = Appliquer([&](TResultatParCode** r) {
    return CreerRelationsMatiereMEFManuelles(Base, matiere, std::vector<std::uint32_t>(mefs.begin(), mefs.end()), r);
  });
  if (fait) Servir().SignalerModification();
  return fait;
}

// Edits one byte of the base's settings, not its records, so it runs outside Appliquer and its
// transaction, and a failed write only beeps.
bool TEditionDetailMEF::ParametrerColonnes() {
  if (Base == nullptr || Base->Contexte() == nullptr) return false;
  TypeInfosBase* infos = InfosBases(*Base->Contexte(), Base->GetNumero());
  if (infos == nullptr) return false;
  const std::uint8_t avant = LireChamp<ChampColonnesDetailMEF>(*infos);
  std::uint8_t options = avant;
  if (!Servir().ChoisirColonnes(options)) return false;
  // Only the three known bits are taken from the dialog, and the others come back from the old
  // value. With 9 before and 4 chosen, 4 is kept, bit 8 is restored, and 12 is written.
  options &= MasquerPonderationDetail | MasquerModaliteDetail | MasquerGEPDetail;
  options |= static_cast<std::uint8_t>(avant & ~(MasquerPonderationDetail | MasquerModaliteDetail | MasquerGEPDetail));
  if (options == avant) return false;
  if (!ReglageReussi(SetChamp<ChampColonnesDetailMEF>(*Base->Contexte(), *infos, options))) {
    Servir().Bip();
    return false;
  }
  return true;
}

// Counts the active relations first, because that count decides which question is asked and which
// way the switch goes. Unreadable relations are left out of both the list and the count.
bool TEditionDetailMEF::BasculerActivationGenerale() {
  if (Consultation()) return false;
  std::vector<std::uint32_t> toutes;
  std::size_t actives = 0;
  for (const std::uint32_t mef : SessionPrevision(Base).MEFsDuDetail)
    for (const std::uint32_t n : TRelationMatiereMEF::ListeDuMEF(Base, mef)) {
      TypeRelationMatiereMEF rel;
      if (!TRelationMatiereMEF::Lire(Base, n, rel)) continue;
      toutes.push_back(n);
      if (rel.Desactivee == 0) ++actives;
    }
  if (toutes.empty()) return false;
  // Holds for the two uniform cases: none active means switch on, all active means switch off.
  // With 2 active out of 5 the branch for a mix sets it again from the user's choice.
  bool activer = actives == 0;
  std::string texte;
  if (actives == toutes.size() || actives == 0) {
    TraduireCle(activer ? "ficDetailMEFConfirmezLActivation" : "ficDetailMEFConfirmezLaDesactivation", texte);
    // The confirmation setting goes along with the question here; the question for a mix is put
    // whatever the setting, because the direction cannot be deduced.
    if (!Servir().Question(texte, AfficherConfirmations)) return false;
  } else {
    std::string premier, second;
    TraduireCle("FicDetailMEFVoulezVous", texte);
    TraduireCle("FicDetailMEFActiverTousLesSerives", premier);
    TraduireCle("FicDetailMEFDesctiverTousLesSerives", second);
    // Serves as input and output: true checks the first choice, switching on, and the dialog
    // writes back the one retained.
    activer = true;
    if (!Servir().ConfirmerDeuxChoix(texte, premier, second, activer)) return false;
  }
  std::vector<std::uint32_t> relations;
  for (const std::uint32_t n : toutes) TRelationMatiereMEF::AjouterAvecFilles(Base, n, relations, true);
  // A daughter is listed with her mother and on her own: once is enough.
  std::vector<std::uint32_t> uniques;
  for (const std::uint32_t n : relations)
    if (std::find(uniques.begin(), uniques.end(), n) == uniques.end()) uniques.push_back(n);
  // The whole list goes to a single order, whose value 0 is 1 to switch on and 0 to switch off.
  return Appliquer([&](TResultatParCode** r) {
    return ExecuterSurTableauGenre(GenreRelationMatiereMEF, Base, "TOrdreGererActivationTableauRelationsMatiereMEF",
                                   uniques, r, 0,
                                   [activer](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, activer ? 1 : 0); });
  });
}

bool TEditionDetailMEF::ChoisirDureeEtablissement(const TLigneDetailMEF& ligne, std::uint8_t genre) {
  static constexpr const char* ordres[] = {"TOrdreModifierDureeClasseEtablissementRelationMatiereMEF",
                                           "TOrdreModifierDureeDedoubleeEtablissementRelationMatiereMEF",
                                           "TOrdreModifierDureeReduiteEtablissementRelationMatiereMEF"};
  // The kind indexes the array of order names, so anything above 2 has to be stopped before it is
  // used.
  if (!Modifiable(ligne) || genre > 2) return false;
  // Gives the chooser the row's present duration of the same kind as its starting point.
  const double actuelle = genre == 0 ? ligne.DureeClasseEta : genre == 1 ? ligne.DureeDedoubleeEta : ligne.DureeReduiteEta;
  const std::int32_t pas = Servir().ChoisirPas("FicCoursDuree", Pas(actuelle));
  if (pas < 0) return false;
  const double duree = Duree(pas);
  return SurChaqueRelation(ligne, [&](std::uint32_t n, TResultatParCode** r) {
    return ModifierDureeRelationMatiereMEF(Base, ordres[genre], n, duree, r);
  });
}

bool TEditionDetailMEF::ChoisirDureeClasseGEP(const TLigneDetailMEF& ligne) {
  if (!Modifiable(ligne)) return false;
  const std::int32_t pas = Servir().ChoisirPas("FicCoursDuree", Pas(ligne.DureeMaximum));
  if (pas < 0) return false;
  const double duree = Duree(pas);
  return SurChaqueRelation(ligne, [&](std::uint32_t n, TResultatParCode** r) { return FixerDureeClasse(Base, n, duree, r); });
}

bool TEditionDetailMEF::ChoisirDureesMinMaxGEP(const TLigneDetailMEF& ligne) {
  if (!Modifiable(ligne)) return false;
  // A cancelled chooser answers -1, brought to 0 here, so cancelling and choosing 0 have the same
  // effect. The second chooser opens even if the first was cancelled.
  const std::int32_t minimum = std::max(0, Servir().ChoisirPas("FicDetailMEFDureeMinimum", Pas(ligne.DureeMinimum)));
  const std::int32_t maximum = std::max(0, Servir().ChoisirPas("FicDetailMEFDureeMaximum", Pas(ligne.DureeMaximum)));
  // Compared only when both are set. Minimum 4 with maximum 2 is refused with the message; 4 with
  // 4 is accepted; 4 with a cancelled maximum passes here and stops at the zero test below.
  if (maximum > 0 && minimum > 0 && maximum < minimum) {
    // Only the message depends on the confirmations; the refusal itself does not.
    if (AfficherConfirmations) {
      std::string texte;
      TraduireCle("ficDetailMEFLaDureeMAxdoitEtreSuperieureADureeMin", texte);
      Servir().Information(texte);
    }
    return false;
  }
  if (minimum == 0 || maximum == 0) return false;
  const double dMin = Duree(minimum), dMax = Duree(maximum);
  return SurChaqueRelation(ligne, [&](std::uint32_t n, TResultatParCode** r) {
    return FixerDureesMinimumEtMaximum(Base, n, dMin, dMax, r);
  });
}

bool TEditionDetailMEF::SupprimerLigne(const TLigneDetailMEF& ligne) {
  if (Consultation() || ligne.EstTitre()) return false;
  std::string question;
  if (ligne.CreationManuelle != 0) {
    TraduireCle("FicDetailMefPrvVoulezVousSupprimer", question);
  } else {
    try {
      TraduireFormat("FicDetailMefPrvConfirmerSupprimer", {TArgFormat(Servir().NomBaseAdministrative())}, question);
    } catch (const std::exception&) {
      // If the name cannot be put into the text, the question is still asked with its raw wording,
      // so the removal never goes ahead unasked.
      TraduireCle("FicDetailMefPrvConfirmerSupprimer", question);
    }
  }
  // True is passed in place of AfficherConfirmations, so turning the confirmations off does not
  // silence this question.
  if (!Servir().Question(question, true)) return false;
  std::vector<std::uint32_t> relations;
  // Daughters are gathered before the transaction opens, and the mothers and daughters then go to
  // the removal as one list.
  for (const std::uint32_t n : ligne.Relations) TRelationMatiereMEF::AjouterAvecFilles(Base, n, relations, true);
  return Appliquer([&](TResultatParCode** r) { return SupprimerRelationsMatiereMEF(Base, relations, r); });
}

bool TEditionDetailMEF::SupprimerServicesInutilises() {
  if (Consultation()) return false;
  TSessionPrevision& session = SessionPrevision(Base);
  bool tous = session.TousLesMEFs;
  if (!Servir().ConfirmerSuppressionInutilises(tous)) return false;
  // Remembered only after a Yes, and before the removal, so the choice stays even if the removal
  // is then refused.
  session.TousLesMEFs = tous;
  TNetGenre* table = TMEF::Table(Base);
  if (table == nullptr) return false;
  // The numbers are copied into a list of their own before anything is deleted, so the loop does
  // not depend on the table's position or on the session's set.
  const std::vector<std::uint32_t> mefs =
      tous ? NumerosSelonIndex(table, 0) : std::vector<std::uint32_t>(session.MEFsDuDetail.begin(), session.MEFsDuDetail.end());
  // The loop moves the MEF table, which the guard inside Appliquer does not cover, as that one
  // keeps the relation table.
  const TPositionGardee garde(table);
  const bool fait = Appliquer([&](TResultatParCode** r) {
    // The removal receives no MEF number and works on the MEF table's current record, hence the
    // move before each call. A MEF that can no longer be reached fails the whole transaction.
    for (const std::uint32_t mef : mefs)
      if (!table->AllerA(mef) || !TRelationMatiereMEF::SupprimerDesactiveesDuMEF(Base, r)) return false;
    return true;
  });
  if (fait) Servir().SignalerModification();
  return fait;
}

bool TEditionDetailMEF::BasculerActivation(const TLigneDetailMEF& ligne) {
  // Rows with sub-services and switched-off rows have to pass, which is why Modifiable is not
  // used; only a sub-service row is turned away.
  if (Consultation() || ligne.EstTitre() || ligne.SousService != 0) return false;
  std::vector<std::uint32_t> relations;
  bool desactivee = false;
  for (const std::uint32_t n : ligne.Relations) {
    TypeRelationMatiereMEF rel;
    // The state is read from the base and not from the row, which may have been built earlier.
    if (TRelationMatiereMEF::Lire(Base, n, rel)) desactivee = rel.Desactivee != 0;
    TRelationMatiereMEF::AjouterAvecFilles(Base, n, relations, true);
  }
  return Appliquer([&](TResultatParCode** r) {
    // The old state is sent as the new one's opposite: a row that was off sends 1 to switch on, a
    // row that was on sends 0.
    return ExecuterSurTableauGenre(GenreRelationMatiereMEF, Base, "TOrdreGererActivationTableauRelationsMatiereMEF",
                                   relations, r, 0,
                                   [desactivee](TOrdreDBReseauModal* o) { DefinirNombreOrdre(o, 0, desactivee ? 1 : 0); });
  });
}

bool TEditionDetailMEF::CreerSousServices(const TLigneDetailMEF& ligne) {
  if (Consultation() || ligne.EstTitre() || ligne.Desactivee != 0 || ligne.SousService != 0) return false;
  return Appliquer([&](TResultatParCode** r) {
    return edmSurChaque(ligne, [&](std::uint32_t n) {
      // Decided once before the loop, because the first creation already gives the mother a
      // daughter. A mother without any gets two sub-services; one that has two gets a third.
      const int fois = TRelationMatiereMEF::EstMereSansFille(Base, n) ? 2 : 1;
      for (int i = 0; i < fois; ++i) {
        // Puts the relation table's position back after each creation, so the next one starts from
        // the same record.
        const TPositionGardee garde(TRelationMatiereMEF::Table(Base));
        TOrdreDBReseauModal* o =
            OrdreGenreDeBase(GenreRelationMatiereMEF, Base, "TOrdreCreerUnSousServiceDeRelationMatiereMEF", 0);
        DefinirNombreOrdre(o, 0, n);
        if (!ExecuterOrdreGenre(o, r)) return false;
      }
      return true;
    });
  });
}

}  // namespace brevanor
