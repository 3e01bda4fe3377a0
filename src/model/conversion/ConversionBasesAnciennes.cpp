#include "model/conversion/ConversionBasesAnciennes.h"

#include "model/establishment/LieuxPrecisions.h"

#include <exception>
#include <vector>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "model/administration/HeuresAHE.h"
#include "model/administration/LettresType.h"
#include "model/administration/ResponsablesElevesGEP.h"
#include "model/administration/ResponsablesGEP.h"
#include "model/conversion/ConversionEtapesC.h"
#include "model/conversion/ConversionEtapesD.h"
#include "model/conversion/ConversionEtapesE.h"
#include "model/conversion/ServicesConversion.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/courses/ValidationCours.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Matieres.h"
#include "model/reference/year/Alternances.h"
#include "model/timetable/ServicesMoteur.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"
#include "platform/Debogueur.h"

namespace brevanor {

namespace {

using E = TEtapeConversion;
using C = TComparaisonVersion;

// ---- The conditions of the rows.
constexpr TConditionVersion convToujours() { return {}; }
constexpr TConditionVersion convCondition(C c, std::uint8_t n, std::uint32_t a, std::uint32_t b = 0, std::uint32_t r = 0,
                                          std::uint32_t v = 0) {
  TConditionVersion k;
  k.Comparaison = c;
  k.Nombres = n;
  k.Borne = {a, b, r, v};
  return k;
}
constexpr TConditionVersion convAvant(std::uint32_t a, std::uint32_t b, std::uint32_t r, std::uint32_t v) {
  return convCondition(C::PlusAncienne, 4, a, b, r, v);
}
constexpr TConditionVersion convEntre(std::uint32_t a, std::uint32_t b, std::uint32_t r, std::uint32_t v,
                                      std::uint32_t ha, std::uint32_t hb, std::uint32_t hr, std::uint32_t hv) {
  TConditionVersion k = convCondition(C::Intervalle, 4, a, b, r, v);
  k.BorneHaute = {ha, hb, hr, hv};
  return k;
}
constexpr TConditionVersion convCourante(TConditionVersion k) {
  k.Entete = TEnteteConversion::Courante;
  return k;
}
constexpr TLigneConversion convLigne(TConditionVersion k, E etape, bool corriger = true,
                                     TBavardageEtape bavardage = TBavardageEtape::SelonDrapeau) {
  TLigneConversion l;
  l.Condition = k;
  l.Etape = etape;
  l.Corriger = corriger;
  l.Bavardage = bavardage;
  return l;
}
constexpr TLigneConversion convLigne2(TConditionVersion k, TLienConditions lien, TConditionVersion seconde, E etape) {
  TLigneConversion l = convLigne(k, etape);
  l.Lien = lien;
  l.Seconde = seconde;
  return l;
}
constexpr TLigneConversion convApres(TConditionVersion k, E etape, bool principale, bool saufSansAffichage = false,
                                     bool saufSansPrecisions = false) {
  TLigneConversion l = convLigne(k, etape);
  l.BasePrincipaleSeule = principale;
  l.SaufSansAffichage = saufSansAffichage;
  l.SaufSansPrecisions = saufSansPrecisions;
  return l;
}
constexpr auto convMuet = TBavardageEtape::Jamais;
constexpr auto convEt = TLienConditions::Et;
constexpr auto convOu = TLienConditions::Ou;

constexpr TLigneConversion convLignesBase[] = {
    convLigne(convEntre(10, 0, 0, 0, 10, 0, 0, 2), E::VerifierCoursConseil, true, convMuet),
    convLigne(convCondition(C::Exactement, 3, 10, 0, 0), E::PonderationNeutreRelations),
    convLigne(convAvant(10, 0, 5, 2), E::CorrigerServicesPrevisionnels, true, convMuet),
    convLigne(convAvant(10, 0, 2, 4), E::VerifierActivationRelationsStructureMatiereMEF),
    convLigne(convAvant(10, 0, 2, 4), E::VerifierRelationsStructureMatiereMEFStructuresPRV),
    convLigne(convAvant(14, 0, 3, 1), E::CorrigerCoursPrevisionnels),
    convLigne(convAvant(10, 0, 2, 3), E::VerifierCoherenceRelationsDisciplineStructuresPRV),
    convLigne(convAvant(14, 0, 3, 1), E::AlternanceSansNomVide),
    convLigne(convAvant(10, 0, 2, 8), E::RecreerRelationsAlternancesAnnuelles),
    convLigne2(convCondition(C::Exactement, 1, 10), convOu, convEntre(14, 0, 0, 0, 14, 0, 1, 2), E::CorrigerRelationsCours),
    convLigne2(convCondition(C::Exactement, 1, 10), convEt, convAvant(10, 0, 2, 3), E::CorrigerRelationsCoursSecondePasse),
    convLigne2(convCondition(C::Exactement, 1, 10), convEt, convAvant(10, 0, 2, 3), E::ConvertirCalendriersClasses),
    convLigne(convAvant(10, 0, 2, 6), E::RecalculerPoidsMatieresClasses),
    convLigne(convCondition(C::AuPlus, 4, 10, 0, 3, 1), E::CorrigerTextesCreneaux),
    convLigne(convCondition(C::AuPlus, 4, 10, 0, 3, 1), E::ColonneCoursImpression),
    convLigne(convAvant(10, 0, 4, 2), E::VerifierConseils),
    convLigne(convAvant(10, 0, 5, 0), E::VerifierCoursNonPlace),
    convLigne(convAvant(10, 0, 5, 0), E::SupprimerResponsablesGEP),
    convLigne(convAvant(10, 0, 5, 0), E::CorrigerRencontres),
    convLigne(convAvant(10, 0, 5, 1), E::DeplacerRencontresHorsSeance),
    convLigne(convAvant(10, 0, 5, 1), E::ReinitialiserIdentifiantsCours),
    convLigne(convAvant(10, 0, 5, 2), E::RecreerContraintesMatiereClasse),
    convLigne(convAvant(10, 0, 5, 2), E::SupprimerDisponibilitesCoursFils),
    convLigne(convAvant(11, 0, 2, 2), E::VerifierCoursConseil),
    convLigne(convAvant(11, 0, 2, 2), E::VerifierPrecisionsGroupeGEP),
    convLigne(convAvant(11, 0, 2, 4), E::SupprimerResponsablesInutilises),
    convLigne(convAvant(11, 0, 5, 4), E::VerifierContratsGroupes),
    convLigne(convAvant(12, 0, 5, 0), E::GenreAHEDepuisGEP),
    convLigne(convAvant(12, 0, 8, 0), E::NettoyerDivisionsGEP),
    convLigne(convAvant(12, 0, 8, 0), E::NettoyerGroupesGEP),
    convLigne(convAvant(12, 0, 8, 5), E::NettoyerMatieresGEP),
    convLigne(convToujours(), E::VerifierParenteCours),
    convLigne(convCondition(C::Exactement, 4, 12, 0, 8, 0), E::IdentLettreType),
    convLigne(convAvant(12, 0, 8, 2), E::VerifierIndisponibilitesConseils),
    convLigne2(convCondition(C::Exactement, 2, 13, 0), convEt, convAvant(13, 0, 1, 1),
               E::ReporterPonderationsEtAlternances),
    convLigne2(convCondition(C::Exactement, 2, 13, 0), convEt, convAvant(13, 0, 1, 3), E::VerifierSubstitutsSimples),
    convLigne2(convCondition(C::Exactement, 2, 13, 0), convEt, convAvant(13, 0, 1, 3), E::DossierArchivage),
    convLigne(convAvant(13, 0, 2, 1), E::CorrigerCodesAHE),
    convLigne(convAvant(13, 0, 2, 3), E::CorrigerNiveauxGroupes),
    convLigne(convCondition(C::AuMoins, 1, 13), E::TracerSallesPreciseesPourGroupe),
    convLigne(convAvant(13, 0, 2, 5), E::CoursFilsVolatiles),
    convLigne(convCondition(C::PlusAncienne, 3, 13, 0, 5), E::ReporterRessourcesSubstituees),
    convLigne(convCondition(C::PlusAncienne, 3, 13, 0, 5), E::RenumeroterIdentifiantsCoursFils),
    convLigne(convAvant(13, 0, 5, 2), E::CorrigerSuperpositionsSubstituts),
    convLigne(convToujours(), E::RenumeroterIdents),
    convLigne(convCourante(convAvant(14, 0, 1, 14)), E::VerifierEtatCoursSubstitut, true, convMuet),
    convLigne(convCondition(C::AuMoins, 1, 13), E::EffacerMarquesCours),
    convLigne2(convCondition(C::AuMoins, 1, 14), convEt, convCourante(convAvant(14, 0, 1, 3)),
               E::CreerStructuresPRVManquantes),
    convLigne2(convCondition(C::Exactement, 1, 14), convEt, convAvant(14, 0, 1, 6), E::OptionGrillePays),
};

constexpr TLigneConversion convLignesTables[] = {
    convLigne2(convCourante(convCondition(C::PlusAncienne, 1, 14)), convOu,
               convCourante(convCondition(C::MineureNegative, 1, 14)), E::BaseConvertie),
    convLigne(convCourante(convCondition(C::PlusAncienne, 1, 11)), E::CorrigerSalles),
    convLigne(convCourante(convCondition(C::PlusAncienne, 1, 11)), E::SansMatierePreferee),
    convLigne(convCourante(convCondition(C::PlusAncienne, 1, 12)), E::RegimesParDefaut),
    convLigne(convCourante(convCondition(C::PlusAncienne, 1, 12)), E::SupprimerResponsablesMarques),
    convLigne(convCourante(convCondition(C::PlusAncienne, 1, 13)), E::CorrigerPartiesLiees),
    convLigne(convCourante(convCondition(C::PlusAncienne, 1, 14)), E::ConvertirLieuxEnVilles),
    convLigne(convCourante(convCondition(C::PlusAncienne, 1, 14)), E::RelierElevesAuxClassesDeConseil),
};

constexpr TLigneConversion convLignesApres[] = {
    convApres(convToujours(), E::RafraichirApresConversion, false),
    convApres(convAvant(14, 0, 3, 1), E::ConvertirCoursPersonnalises, true),
    convApres(convToujours(), E::MettreAJourCaches, true),
    convApres(convToujours(), E::SemainesFeriees, true),
    convApres(convToujours(), E::ActualiserAnnulationsCours, true, true),
    convApres(convToujours(), E::ExtraireSallesSimples, true),
    convApres(convAvant(10, 0, 4, 2), E::DeplacerReglagesAffichage, true),
    convApres(convToujours(), E::RafraichirViolations, true),
    convApres(convAvant(12, 0, 8, 2), E::OptionAffichage, true),
    convApres(convCondition(C::PlusAncienne, 1, 13), E::CorrigerPartitionsParNom, true),
    convApres(convCondition(C::PlusAncienne, 1, 14), E::ConvertirPrecisions, true, false, true),
    convApres(convCondition(C::PlusAncienne, 1, 13), E::ConvertirAbsences, true),
    [] {
      TLigneConversion l = convApres(convCondition(C::Exactement, 2, 13, 0), E::PaysLettresParDefaut, true);
      l.Lien = TLienConditions::Et;
      l.Seconde = convAvant(13, 0, 2, 3);
      return l;
    }(),
    convApres(convCondition(C::PlusAncienne, 3, 13, 0, 3), E::CorrigerIdentifiantsCours, true),
    convApres(convCondition(C::PlusAncienne, 3, 13, 0, 3), E::CorrigerOrdreColonnesImpression, true),
    [] {
      TLigneConversion l = convApres(convCondition(C::Exactement, 2, 13, 0), E::CorrigerNomsGroupesPrecision, true);
      l.Lien = TLienConditions::Et;
      l.Seconde = convAvant(13, 0, 3, 0);
      return l;
    }(),
    convApres(convToujours(), E::CorrigerOptionGrille, true),
    convApres(convToujours(), E::BasculerEffectifs, true, true),
    convApres(convToujours(), E::TraduireColonnes, false),
};

constexpr std::string_view convNoms[] = {
    "VerifierCoursConseil", "PonderationNeutreRelations", "CorrigerServicesPrevisionnels",
    "VerifierActivationRelationsStructureMatiereMEF", "VerifierRelationsStructureMatiereMEFStructuresPRV",
    "CorrigerCoursPrevisionnels", "VerifierCoherenceRelationsDisciplineStructuresPRV", "AlternanceSansNomVide",
    "RecreerRelationsAlternancesAnnuelles", "CorrigerRelationsCours", "CorrigerRelationsCoursSecondePasse",
    "ConvertirCalendriersClasses", "RecalculerPoidsMatieresClasses", "CorrigerTextesCreneaux", "ColonneCoursImpression",
    "VerifierConseils", "VerifierCoursNonPlace", "SupprimerResponsablesGEP", "CorrigerRencontres",
    "DeplacerRencontresHorsSeance", "ReinitialiserIdentifiantsCours", "RecreerContraintesMatiereClasse",
    "SupprimerDisponibilitesCoursFils", "VerifierPrecisionsGroupeGEP", "SupprimerResponsablesInutilises",
    "VerifierContratsGroupes", "GenreAHEDepuisGEP", "NettoyerDivisionsGEP", "NettoyerGroupesGEP", "NettoyerMatieresGEP",
    "VerifierParenteCours", "IdentLettreType", "VerifierIndisponibilitesConseils", "ReporterPonderationsEtAlternances",
    "VerifierSubstitutsSimples", "DossierArchivage", "CorrigerCodesAHE", "CorrigerNiveauxGroupes",
    "TracerSallesPreciseesPourGroupe", "CoursFilsVolatiles", "ReporterRessourcesSubstituees",
    "RenumeroterIdentifiantsCoursFils", "CorrigerSuperpositionsSubstituts", "RenumeroterIdents",
    "VerifierEtatCoursSubstitut", "EffacerMarquesCours", "CreerStructuresPRVManquantes", "OptionGrillePays",
    "BaseConvertie", "CorrigerSalles", "SansMatierePreferee", "RegimesParDefaut", "SupprimerResponsablesMarques",
    "CorrigerPartiesLiees", "ConvertirLieuxEnVilles", "RelierElevesAuxClassesDeConseil", "RafraichirApresConversion",
    "ConvertirCoursPersonnalises", "MettreAJourCaches", "SemainesFeriees", "ActualiserAnnulationsCours",
    "ExtraireSallesSimples", "DeplacerReglagesAffichage", "RafraichirViolations", "OptionAffichage",
    "CorrigerPartitionsParNom", "ConvertirPrecisions", "ConvertirAbsences", "PaysLettresParDefaut",
    "CorrigerIdentifiantsCours", "CorrigerOrdreColonnesImpression", "CorrigerNomsGroupesPrecision", "CorrigerOptionGrille", "BasculerEffectifs",
    "TraduireColonnes"};
static_assert(std::size(convNoms) == static_cast<std::size_t>(E::TraduireColonnes) + 1);

// ---- The state of a base.
struct TEtatConversion {
  bool Bavarde = false;
  bool Convertie = false;
  IEtapesConversion* Etapes = nullptr;  // not owned
  IConversionLieux* Lieux = nullptr;    // not owned
};
using TEtatsConversion = TEtatsParBase<TEtatConversion>;

// The places of the base's own records turned into cities of birth.
class TConversionLieuxBase final : public IConversionLieux {
 public:
  explicit TConversionLieuxBase(TNetBase* base) : Base(base) {}
  void ConvertirLieuxEnVilles() override { brevanor::ConvertirLieuxEnVilles(Base); }

 private:
  TNetBase* Base;
};
const char convCleEtat = 0;

constexpr TChaineDeRessource RS_ConvSessionModifiee{"VazUroVo_RS_SessionModifiee",
                                                    "Session modifiée sur traitement faire après lecture base"};

// The numbers of a kind's records in an index's order (a snapshot: a step may change them).
std::vector<std::uint32_t> convCours(TNetBase* base) {
  TNetGenre* t = TCours::Table(base);
  return t != nullptr ? NumerosSelonIndex(t, 1) : std::vector<std::uint32_t>{};
}

// One run of a table on a base.
class TConversion {
 public:
  TConversion(TContexteApplication& contexte, std::int32_t numero, TNetBase* base, const TVersionLogiciel& lue)
      : Contexte(contexte), Numero(numero), Base(base), Lue(lue) {
    if (const TEtatConversion* e = TEtatsConversion::Trouver(contexte, &convCleEtat, numero)) Etat = *e;
  }

  void Executer(const TLigneConversion& ligne, TBilanConversion* bilan) {
    TOptionsEtapeConversion options;
    options.Corriger = ligne.Corriger;
    options.Bavard = ligne.Bavardage == TBavardageEtape::SelonDrapeau && Etat.Bavarde;
    options.NiveauControle = Etat.Bavarde ? 9 : 1;
    options.OptionsLecture = OptionsLecture;
    // The room precisions given for groups are corrected only in bases before 13.0.2.4.
    if (ligne.Etape == E::TracerSallesPreciseesPourGroupe)
      options.Corriger = TVersionLogiciel::InferieureA(Lue, 13, 0, 2, 4, 4);
    if (bilan != nullptr) bilan->Etapes.push_back(ligne.Etape);
    Bilan = bilan;
    Etape(ligne.Etape, options);
  }
  // The base is told it was converted once the run stays.
  bool Convertie = false;
  // The option byte of the treatments after the read.
  std::uint8_t OptionsLecture = 0;
  // The members of each course identifier when the run began.
  TMembresIdentifiantsCours IdentifiantsLus;

 private:
  TContexteApplication& Contexte;
  std::int32_t Numero;
  TNetBase* Base;
  TVersionLogiciel Lue;
  TEtatConversion Etat;
  TBilanConversion* Bilan = nullptr;

  // A step that nothing installed does: the base stays as it is for it, and the run says so.
  void NonFaite(E etape) {
    if (Bilan != nullptr) Bilan->NonFaites.push_back(etape);
    if (Etat.Bavarde) platform::SortieDebogueur("Conversion : étape " + std::string(NomEtapeConversion(etape)) + " non faite");
  }
  void Compte(const char* motif, std::uint32_t n, const TOptionsEtapeConversion& options) {
    if (options.Bavard) (void)AfficherMessageDonnees(&Contexte, Formater(motif, {static_cast<std::int32_t>(n)}));
  }
  void Etape(E etape, const TOptionsEtapeConversion& options) {
    switch (etape) {
      case E::VerifierCoursConseil:
        for (std::uint32_t c : convCours(Base))
          (void)VerifierRegleCours(&Contexte, Numero, c, TRegleValidationCours::Conseil, options.Corriger,
                                   options.Bavard);
        return;
      case E::VerifierCoursNonPlace:
        for (std::uint32_t c : convCours(Base))
          (void)VerifierRegleCours(&Contexte, Numero, c, TRegleValidationCours::NonPlace, options.Corriger,
                                   options.Bavard);
        return;
      case E::VerifierEtatCoursSubstitut:
        for (std::uint32_t c : convCours(Base))
          (void)VerifierRegleCours(&Contexte, Numero, c, TRegleValidationCours::EtatSubstitut, options.Corriger,
                                   options.Bavard);
        return;
      case E::VerifierParenteCours:
        for (std::uint32_t c : convCours(Base))
          (void)VerifierRegleCours(&Contexte, Numero, c, TRegleValidationCours::Parente, options.Corriger,
                                   options.Bavard);
        return;
      case E::GenreAHEDepuisGEP:
        // A kind that cannot be changed stays as it is; the conversion goes on.
        if (TAHE::Table(Base) != nullptr) (void)TAHE::PasserAcademieGEPEnEtablissement(Base);
        return;
      case E::NettoyerDivisionsGEP:
        Compte("%d divisions gep ont été supprimées", NettoyerDivisionsGEP(Contexte, Numero), options);
        return;
      case E::NettoyerGroupesGEP:
        Compte("%d groupes gep ont été supprimés", NettoyerGroupesGEP(Contexte, Numero), options);
        return;
      case E::AlternanceSansNomVide: {
        // Written straight into the record, as a base file could have held it.
        TNetGenre* table = TAlternance::Table(Base);
        const std::uint32_t vide = table != nullptr ? TAlternance::NumeroVide(Base) : 0;
        TypeAlternance a;
        if (vide != 0 && TAlternance::Lire(Base, vide, a) && !a.DomaineAlternance.EstVide()) {
          a.DomaineAlternance = {};
          (void)TypeQo::Modifier(table->Curseur(), vide, &a);
        }
        return;
      }
      case E::NettoyerMatieresGEP:
        Compte("%d Matieres gep ont été supprimés", NettoyerMatieresGEP(Contexte, Numero), options);
        return;
      case E::CorrigerCodesAHE: (void)CorrigerCodesAHE(Contexte, Numero); return;
      case E::PonderationNeutreRelations: (void)PonderationNeutreRelations(Contexte, Numero); return;
      case E::SupprimerDisponibilitesCoursFils: (void)SupprimerDisponibilitesCoursFils(Contexte, Numero); return;
      case E::ConvertirPrecisions: ConvertirPrecisions(Contexte, Numero); return;
      case E::CorrigerNiveauxGroupes: (void)CorrigerNiveauxGroupes(Contexte, Numero); return;
      case E::CorrigerPartiesLiees: (void)CorrigerPartiesLiees(Contexte, Numero); return;
      case E::RenumeroterIdentifiantsCoursFils: (void)RenumeroterIdentifiantsCoursFils(Contexte, Numero); return;
      case E::ReporterPonderationsEtAlternances: (void)ReporterPonderationsEtAlternances(Contexte, Numero); return;
      case E::RenumeroterIdents:
        if (TCours::Table(Base) != nullptr) (void)RenumeroterIdentsCoursSiNecessaire(Base);
        return;
      case E::EffacerMarquesCours:
        // The marks it clears are two flag bytes beside Fractionnable that the course record of
        // this system does not keep: Fractionnable alone is the user's choice (variable or
        // fixed) and stays.
        return;
      case E::ReinitialiserIdentifiantsCours:
        (void)ReinitialiserIdentifiantsCours(Contexte, Numero, IdentifiantsLus);
        return;
      case E::CorrigerOptionGrille: ParServices(etape, brevanor::CorrigerOptionGrille(Contexte, Numero), options); return;
      case E::ColonneCoursImpression:
        ParServices(etape, MarquerColonneCoursImpression(Contexte, Numero), options);
        return;
      case E::CorrigerOrdreColonnesImpression:
        ParServices(etape, brevanor::CorrigerOrdreColonnesImpression(Contexte, Numero), options);
        return;
      case E::CorrigerNomsGroupesPrecision:
        ParServices(etape, brevanor::CorrigerNomsGroupesPrecision(Contexte, Numero), options);
        return;
      case E::ConvertirCoursPersonnalises: (void)brevanor::ConvertirCoursPersonnalises(Contexte, Numero); return;
      case E::SansMatierePreferee: {
        // One array order for every teacher; a refusal leaves their subjects and the run goes on.
        TNetGenre* professeurs = TAccesProfesseurs::Table(Base);
        const std::vector<std::uint32_t> tous =
            professeurs != nullptr ? NumerosSelonIndex(professeurs, 0) : std::vector<std::uint32_t>{};
        if (!tous.empty()) {
          TResultatParCode* resultat = nullptr;
          (void)ModifierMatierePrefTableauProfesseurs(Base, tous, TMatiere::NumeroVide(Base), &resultat);
          Liberer(resultat);
        }
        return;
      }
      case E::IdentLettreType: {
        // A letter template of ident 0 gets a new ident, written and journaled.
        TNetGenre* lettres = TableLettreType(Base);
        if (lettres == nullptr) return;
        for (std::uint32_t n : NumerosSelonIndex(lettres, 0)) {
          TypeLettreType l;
          if (!TypeQo::LireArticle(lettres->Curseur(), n, &l) || l.Ident != 0 || !lettres->AllerA(n)) continue;
          if (TErreur* erreur = lettres->AttribuerIdent(true)) Liberer(erreur);
        }
        return;
      }
      case E::CoursFilsVolatiles: {
        // A father whose volatile children admit too many arrangements loses the flag, written
        // straight into the record; the engine counts them.
        IServicesMoteur* moteur = ServicesMoteur(Contexte, Numero);
        TNetGenre* table = TCours::Table(Base);
        if (moteur == nullptr || table == nullptr) {
          Installees(etape, options);
          return;
        }
        for (std::uint32_t n : NumerosSelonIndex(table, 0)) {
          TypeCours c;
          std::uint32_t nombre = 0;
          if (!TCours::Lire(Base, n, c) || c.Parente != PC_CoursPere || c.CoursFilsVolatiles == 0 ||
              !moteur->TropArrangementsFils(n, nombre))
            continue;
          c.CoursFilsVolatiles = 0;
          (void)TypeQo::Modifier(table->Curseur(), n, &c);
        }
        return;
      }
      case E::SupprimerResponsablesGEP: {
        // The students' GEP guardian links, then the GEP guardians; a refusal leaves them.
        TResultatParCode* resultat = nullptr;
        if (TResponsablesEleveGEP::Table(Base) != nullptr) (void)TResponsablesEleveGEP::SupprimerTous(Base, &resultat);
        Liberer(resultat);
        resultat = nullptr;
        if (TResponsableGEP::Table(Base) != nullptr) (void)TResponsableGEP::SupprimerTous(Base, &resultat);
        Liberer(resultat);
        return;
      }
      case E::BaseConvertie: Convertie = true; return;
      case E::ConvertirLieuxEnVilles: {
        // The base's own places unless another conversion is installed.
        TConversionLieuxBase propre(Base);
        (Etat.Lieux != nullptr ? *Etat.Lieux : propre).ConvertirLieuxEnVilles();
        return;
      }
      default:
        if (ExecuterEtapeConversionA(Contexte, Numero, etape, options)) return;
        if (ExecuterEtapeConversionB(Contexte, Numero, etape, options)) return;
        if (ExecuterEtapeConversionC(Contexte, Numero, etape, options)) return;
        if (ExecuterEtapeConversionD(Contexte, Numero, etape, options)) return;
        if (ExecuterEtapeConversionE(Contexte, Numero, etape, options)) return;
        Installees(etape, options);
        return;
    }
  }
  // A step of another subsystem: the installed steps', when they do it.
  void Installees(E etape, const TOptionsEtapeConversion& options) {
    if (Etat.Etapes != nullptr && Etat.Etapes->Realise(etape)) (void)Etat.Etapes->Executer(etape, options);
    else NonFaite(etape);
  }
  // A step over the conversion's services: when they were missing, the installed steps'.
  void ParServices(E etape, bool fait, const TOptionsEtapeConversion& options) {
    if (!fait) Installees(etape, options);
  }
};

TNetBaseZoK* convBase(TContexteApplication& contexte, std::int32_t numero) {
  return dynamic_cast<TNetBaseZoK*>(contexte.BaseExistante(numero));
}

// The run's rows that hold, in one base transaction (without journal on a base opened for
// consultation, whose orders the guard then lets write in memory); rolled back whole, the
// modified mark as it was, when a step raises, and the exception goes on.
void convExecuter(TContexteApplication& contexte, std::int32_t numero, std::span<const TLigneConversion> lignes,
                  const TVersionLogiciel& lue, const std::function<bool(const TLigneConversion&)>& retenue,
                  TBilanConversion* bilan, std::uint8_t optionsLecture = 0) {
  TNetBaseZoK* base = convBase(contexte, numero);
  if (base == nullptr) return;
  const bool consultation = base->EstEnLectureSeule();
  const bool modifieeAvant = base->GetModifiee();
  struct TPassage {
    TNetBase* B;
    explicit TPassage(TNetBase* b) : B(b) { B->DebuterConversionChargement(); }
    ~TPassage() { B->TerminerConversionChargement(); }
  } passage(base);
  TBilanConversion local;
  TConversion conversion(contexte, numero, base, lue);
  conversion.OptionsLecture = optionsLecture;
  TTransactionGardee transaction(base->DebuterTransaction(consultation));
  try {
    const auto tenue = [&](const TLigneConversion& ligne) {
      return ligne.Applicable(lue, base->Entete()) && (!retenue || retenue(ligne));
    };
    for (const TLigneConversion& ligne : lignes)
      if (ligne.Etape == E::ReinitialiserIdentifiantsCours && tenue(ligne))
        conversion.IdentifiantsLus = MembresIdentifiantsCours(base);
    for (const TLigneConversion& ligne : lignes)
      if (tenue(ligne)) conversion.Executer(ligne, &local);
  } catch (...) {
    transaction.Annuler();
    if (!modifieeAvant && base->GetModifiee()) base->Session()->Fermer();
    throw;
  }
  if (TErreur* erreur = transaction.Valider()) {
    // The changes are made in memory; the journal could not take them: the next save does.
    Liberer(erreur);
  }
  if (conversion.Convertie) TEtatsConversion::Obtenir(contexte, &convCleEtat, numero).Convertie = true;
  // A base opened for consultation is never saved: its mark stays as it was read.
  if (consultation && !modifieeAvant && base->GetModifiee()) base->Session()->Fermer();
  if (bilan != nullptr) *bilan = std::move(local);
}

}  // namespace

std::string_view NomEtapeConversion(TEtapeConversion etape) {
  const auto i = static_cast<std::size_t>(etape);
  return i < std::size(convNoms) ? convNoms[i] : std::string_view{};
}

bool TConditionVersion::Vraie(const TVersionLogiciel& lue, const TVersionLogiciel& courante) const {
  const TVersionLogiciel& v = Entete == TEnteteConversion::Lue ? lue : courante;
  const int n = Nombres;
  switch (Comparaison) {
    case C::Toujours: return true;
    case C::PlusAncienne: return TVersionLogiciel::InferieureA(v, Borne[0], Borne[1], Borne[2], Borne[3], n);
    case C::AuPlus: return TVersionLogiciel::InferieureOuEgaleA(v, Borne[0], Borne[1], Borne[2], Borne[3], n);
    case C::Exactement: return TVersionLogiciel::EgaleA(v, Borne[0], Borne[1], Borne[2], Borne[3], n);
    case C::Intervalle:
      return !TVersionLogiciel::InferieureA(v, Borne[0], Borne[1], Borne[2], Borne[3], n) &&
             TVersionLogiciel::InferieureOuEgaleA(v, BorneHaute[0], BorneHaute[1], BorneHaute[2], BorneHaute[3], n);
    case C::AuMoins: return !TVersionLogiciel::InferieureA(v, Borne[0], Borne[1], Borne[2], Borne[3], n);
    case C::MineureNegative: return v.Majeure == Borne[0] && static_cast<std::int32_t>(v.Mineure) < 0;
  }
  return false;
}

bool TLigneConversion::Applicable(const TVersionLogiciel& lue, const TVersionLogiciel& courante) const {
  const bool premiere = Condition.Vraie(lue, courante);
  switch (Lien) {
    case TLienConditions::Seule: return premiere;
    case TLienConditions::Et: return premiere && Seconde.Vraie(lue, courante);
    case TLienConditions::Ou: return premiere || Seconde.Vraie(lue, courante);
  }
  return premiere;
}

std::span<const TLigneConversion> LignesConvertirBaseAncienne() { return convLignesBase; }
std::span<const TLigneConversion> LignesConvertirTablesAnciennes() { return convLignesTables; }
std::span<const TLigneConversion> LignesTraiterApresLectureBase() { return convLignesApres; }

void InstallerEtapesConversion(TContexteApplication& contexte, std::int32_t numeroBase, IEtapesConversion* etapes) {
  TEtatsConversion::Obtenir(contexte, &convCleEtat, numeroBase).Etapes = etapes;
}
IEtapesConversion* EtapesConversionInstallees(TContexteApplication& contexte, std::int32_t numeroBase) {
  const TEtatConversion* e = TEtatsConversion::Trouver(contexte, &convCleEtat, numeroBase);
  return e != nullptr ? e->Etapes : nullptr;
}
void InstallerConversionLieux(TContexteApplication& contexte, std::int32_t numeroBase, IConversionLieux* lieux) {
  TEtatsConversion::Obtenir(contexte, &convCleEtat, numeroBase).Lieux = lieux;
}
void DefinirConversionBavarde(TContexteApplication& contexte, std::int32_t numeroBase, bool bavarde) {
  TEtatsConversion::Obtenir(contexte, &convCleEtat, numeroBase).Bavarde = bavarde;
}
bool ConversionBavarde(TContexteApplication& contexte, std::int32_t numeroBase) {
  const TEtatConversion* e = TEtatsConversion::Trouver(contexte, &convCleEtat, numeroBase);
  return e != nullptr && e->Bavarde;
}
bool BaseConvertie(TContexteApplication& contexte, std::int32_t numeroBase) {
  const TEtatConversion* e = TEtatsConversion::Trouver(contexte, &convCleEtat, numeroBase);
  return e != nullptr && e->Convertie;
}

void ConvertirBaseAncienne(TContexteApplication& contexte, std::int32_t numeroBase, TBilanConversion* bilan) {
  TNetBaseZoK* base = convBase(contexte, numeroBase);
  if (base == nullptr) return;
  convExecuter(contexte, numeroBase, convLignesBase, base->EnteteOrigine(), {}, bilan);
}

void ConvertirTablesAnciennes(TContexteApplication& contexte, std::int32_t numeroBase, TBilanConversion* bilan) {
  TNetBaseZoK* base = convBase(contexte, numeroBase);
  if (base == nullptr) return;
  convExecuter(contexte, numeroBase, convLignesTables, base->EnteteOrigine(), {}, bilan);
}

std::int32_t TraiterApresLectureBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                     const TVersionLogiciel& entete, std::uint8_t options,
                                     const TOptionsOuvertureBase& ouverture, bool optionDebogage,
                                     TBilanConversion* bilan) {
  TNetBaseZoK* base = convBase(contexte, numeroBase);
  if (base == nullptr) return 1;
  const bool modifieeAvant = base->GetModifiee();
  const bool principale = numeroBase == 0;
  const bool sansAffichage = (options & OptionLectureSansAffichage) != 0;
  convExecuter(
      contexte, numeroBase, convLignesApres, entete,
      [&](const TLigneConversion& l) {
        return (principale || !l.BasePrincipaleSeule) && !(sansAffichage && l.SaufSansAffichage) &&
               !(ouverture.SansConversionPrecisions && l.SaufSansPrecisions);
      },
      bilan, options);
  if (!modifieeAvant && base->GetModifiee()) {
    if (optionDebogage) (void)AfficherMessageDonnees(&contexte, TexteRessource(RS_ConvSessionModifiee));
    return 0;
  }
  return 1;
}

}  // namespace brevanor
