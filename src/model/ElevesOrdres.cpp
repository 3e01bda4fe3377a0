// The student orders with a work of their own, the list of every student order, and the
// procedures that build, run and free them.
#include "model/ElevesOrdres.h"

#include <cstring>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/Eleves.h"
#include "model/OrdresAbstraits.h"
#include "model/OrdresAlternancesCalendriers.h"
#include "model/OrdresDB.h"
#include "model/OrdresGenres.h"
#include "model/ResultatParCode.h"
#include "model/TableGenre.h"
#include "netbase/NetBase.h"

namespace brevanor {

// The caller receives a new result object and must raise it or return it. The number is carried as
// given, so a creation, which has no student yet, passes 0 and the refusal reads (29, 4, 0).
TResultat* RefusServicesEleves(std::uint32_t eleve) { return Creer<TResultatParCode>(ModuleEleve, 4, eleve); }

namespace {

using TEo = TypeEleve;

// The cast is unchecked, so this may be called just from the work of unit orders. A creation or a
// whole-table order has no target to read, and its work must not come through here.
std::uint32_t eoCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }

// A null table stays null through the cast. Work that can meet an order without a table tests the
// answer before using it, as the deletion of every student does.
TNetGenre* eoTable(TOrdreDBReseauModal* o) { return static_cast<TNetGenre*>(o->Table()); }

// The services of the order's base; none installed: the step is refused (29, 4, N), raised.
IServicesEleves* eoServices(TOrdreDBReseauModal* o, std::uint32_t eleve) {
  // The base is asked again at each call and nothing is kept between orders. Since a missing
  // interface is raised on the next line, the callers use the returned pointer without testing it.
  IServicesEleves* s = ServicesElevesDe(o->Base());
  if (s == nullptr) TResultatParCode::LeverSiErreur(RefusServicesEleves(eleve));
  return s;
}

// The students in record order.
std::vector<std::uint32_t> eoTous(TNetGenre* t) {
  // The numbers are copied out before the caller does anything with them, so the list stays valid
  // while the caller deletes or changes students. A missing table or cursor gives an empty list
  // and no error.
  std::vector<std::uint32_t> numeros;
  if (t == nullptr || t->Curseur() == nullptr) return numeros;
  // Positions run from 1 to the record count inclusive: with 3 records, positions 1, 2 and 3 are
  // read. A position is not a student number, which is why each one is translated before being
  // stored.
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p)
    numeros.push_back(TypeQo::ArticleALaPosition(t->Curseur(), p, 0));
  return numeros;
}

// A student that cannot be read counts as not being a delegate, because the read must succeed
// before the mark is looked at.
bool eoEstDelegue(TNetBase* base, std::uint32_t eleve) {
  TEo e;
  return TEleve::LireArticle(base, eleve, e) && e.EstDelegue != 0;
}

// A unit order of the kind on student N, in the order's mode, its flags set in order, run in
// place: an error is raised.
void eoSousOrdre(TOrdreDBReseauModal* o, const char* classe, std::uint32_t eleve,
                 std::initializer_list<bool> drapeaux) {
  // The sub-order takes the table and the mode of the calling order, so a run that merely checks
  // stays a check all the way down. Creating it with another mode would break that.
  TOrdreDBReseauModal* sous = CreerOrdreGenre(GenreEleve, classe, o->Table(), o->GetMode());
  if (sous == nullptr) LeverErreurParCode(4, eleve);
  static_cast<TOrdreDBReseauUnitaire*>(sous)->SetNumeroCible(eleve);
  std::int32_t i = 0;
  // The flags are matched to parameters purely by rank: the first goes to parameter 0, the second
  // to parameter 1. For "TOrdreSupprimerEleve", {a, b} therefore sets GestionParEleve to a and
  // ForcerSiParDefaut to b. A call must not give more flags than the order class declares
  // parameters, as the rank is used directly as an index.
  for (bool d : drapeaux) {
    // The declared kind of the parameter picks the setter. An enumeration takes the flag as a
    // boolean; another kind takes it as the number 1 or 0, so callers can pass plain booleans in
    // both cases.
    if (sous->Classe().ProprietesDeclarees()[static_cast<std::size_t>(i)].genre == tkEnumeration)
      sous->SetBooleen(i, d);
    else
      sous->SetCardinal(i, d ? 1 : 0);
    ++i;
  }
  // Running in place lets an error leave through the calling order's own TraiterForme block, which
  // turns it into that order's result. The steps after a failed sub-order are then not reached.
  sous->ExecuterEnLocal();
}

}  // namespace

// The model over the student, every field but the position and the ident: conversion 11, a
// missing student 3, another student of the same name, first name and birth date 37, then
// the other fields as the generic modification writes them, then the name, first name and date.
TResultat* TraiterModifierEleveSurModele(TOrdreDBReseauModal* o) {
  // The work has three stages: check everything and copy the model, let the generic modification
  // write the ordinary fields, then write the three identity fields. A failure in one stage
  // returns its result at once, and the later stages do not run.
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  TEo modele;
  // This first block changes no record. It also fills the local model, which the last stage reads
  // again, so it has to come first.
  if (TResultat* r = o->TraiterForme(ModuleEleve, 4, n, [&] {
        o->ControlerConversion();
        o->AllerAExistant(n);
        // The model travels as the raw bytes of a TypeEleve. Its size is compared before the copy,
        // because a shorter buffer would be read past its end and an order whose model was never
        // set has no bytes at all.
        if (u->Modele.size() != sizeof modele) LeverErreurParCode(11, NumeroAucun);
        std::memcpy(&modele, u->Modele.data(), sizeof modele);
        // The search uses the identity in the model, not the one in the table. Finding the student
        // itself is accepted: if student 12 keeps its identity, the search answers 12 and the work
        // goes on. If it answers 40, the order fails with code 37 and the number 40, so the caller
        // can name the other student.
        const std::uint32_t autre = eoTable(o)->ChercherCle(3, &modele);
        if (autre != 0 && autre != n) LeverErreurParCode(37, autre);
      }))
    return r;
  if (TResultat* r = u->TraiterSelonForme()) return r;
  // The identity is written in a separate block once the generic stage has succeeded. When the
  // mode does not write, the block ends successfully with nothing touched.
  return o->TraiterForme(ModuleEleve, 4, n, [&] {
    if (!o->AvecEcriture()) return;
    o->AllerAExistant(n);
    TEo e;
    // The record is read again from the table, after the generic stage, so that the fields just
    // written are kept. Copying the whole model over it would also replace the position and the
    // ident, which belong to the table.
    std::memcpy(&e, eoTable(o)->Article(), sizeof e);
    e.Nom = modele.Nom;
    e.Prenom = modele.Prenom;
    e.Date = modele.Date;
    std::memcpy(eoTable(o)->Article(), &e, sizeof e);
    o->EcrireModification(n);
  });
}

// Every student (LaisserDelegues: every student that is not a delegate), collected in record
// order, each deleted with its dependants by the deletion order; all or nothing (29, 9).
TResultat* TraiterSupprimerTousLesEleves(TOrdreDBReseauModal* o) {
  // The parameter numbers follow the declaration in the list of orders below: 0 is GestionParEleve
  // and 1 is LaisserDelegues. Changing the order there means changing these reads too.
  const bool gestionParEleve = o->GetBooleen(0);
  const bool laisserDelegues = o->GetBooleen(1);
  return o->TraiterForme(ModuleEleve, 9, NumeroAucun, [&] {
    TNetGenre* t = eoTable(o);
    if (t == nullptr || t->Curseur() == nullptr) LeverErreurParCode(9, NumeroAucun);
    // The loop goes over a list taken before the first deletion. Walking the table by position
    // while records disappear could skip students, since the count and the positions change.
    for (std::uint32_t n : eoTous(t)) {
      // The mark is read when the student's turn comes, not when the list is made, so it reflects
      // what the earlier deletions left behind.
      if (laisserDelegues && eoEstDelegue(o->Base(), n)) continue;
      TOrdreDBReseauModal* sous = CreerOrdreGenre(GenreEleve, "TOrdreSupprimerEleve", t, o->GetMode());
      static_cast<TOrdreDBReseauUnitaire*>(sous)->SetNumeroCible(n);
      sous->SetBooleen(0, gestionParEleve);
      // ForcerSiParDefaut is set to false explicitly, so a mass deletion does not force what the
      // single deletion would refuse without that flag.
      sous->SetBooleen(1, false);
      sous->ExecuterEnLocal();
    }
  });
}

// The address line of number IndexLigne (1 to 4, else refused: 4); the text held to 32.
TResultat* TraiterModifierAdresseEleve(TOrdreDBReseauModal* o) {
  const std::uint32_t n = eoCible(o);
  const std::string adresse = o->GetChaine(0);
  const std::uint32_t ligne = o->GetCardinal(1);
  return o->TraiterForme(ModuleEleve, 4, n, [&] {
    o->ControlerConversion();
    o->AllerAExistant(n);
    TEo e;
    // The change is prepared in a local copy. A refused line number or a run without writing
    // therefore leaves the table's record as it was.
    std::memcpy(&e, eoTable(o)->Article(), sizeof e);
    TTexteCourt<32>* lignes[] = {&e.Adresse1, &e.Adresse2, &e.Adresse3, &e.Adresse4};
    if (ligne < 1 || ligne > 4) LeverErreurParCode(4, n);
    EcrireTexteCourt(lignes[ligne - 1], LongueurAdresseEleve, adresse);
    // The stop comes after the checks, so a run without writing reports the same missing student
    // or bad line number as a real one.
    if (!o->AvecEcriture()) return;
    std::memcpy(eoTable(o)->Article(), &e, sizeof e);
    o->EcrireModification(n);
  });
}

// The student from its first or second guardian (another index refused: 4); checking only
// stops once the student is found; the services' refusal fails the order (29, 4, N).
TResultat* TraiterDetacherEleveDeSonResponsable(TOrdreDBReseauModal* o) {
  const std::uint32_t n = eoCible(o);
  // The index is carried as an unsigned parameter and turned back into a signed one here. An index
  // of -1 given to the procedure travels as 4294967295, becomes -1 again and is refused by the
  // test below.
  const auto indice = static_cast<std::int32_t>(o->GetCardinal(0));
  return o->TraiterForme(ModuleEleve, 4, n, [&] {
    o->AllerAExistant(n);
    if (indice != 1 && indice != 2) LeverErreurParCode(4, n);
    // The services are asked for before the mode is tested, so a base without them is refused even
    // when the order merely checks.
    IServicesEleves* s = eoServices(o, n);
    if (!o->AvecEcriture()) return;
    TResultatParCode::LeverSiErreur(s->DetacherResponsable(n, indice, o->GetMode()));
  });
}

// A class that does not convert or names nothing: 54 with the class; then the student created
// from the model as a delegate (current), and linked to its class; a step refused fails the
// order (29, 5, none).
TResultat* TraiterCreerEleveDelegueSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  const std::uint32_t classe = o->GetCardinal(0);
  // The created number is cleared first and set again at the very end, on success alone. A caller
  // that reads it after a failure finds 0 and not the number of a student whose creation did not
  // go through.
  c->SetNumeroCree(0);
  std::uint32_t cree = 0;
  TResultat* r = o->TraiterForme(ModuleEleve, 5, NumeroAucun, [&] {
    if (o->GetErreurConversion()) LeverErreurParCode(54, classe);
    // Class 0 is accepted here without a lookup, and the same 0 is handed to the linking step
    // below. For another number, a base without a class table gives the same error as a class that
    // does not exist.
    if (classe != 0) {
      TNetGenre* classes = TableDuGenre(o->Base(), "CLASSE");
      if (classes == nullptr || !classes->Existe(classe)) LeverErreurParCode(54, classe);
    }
    // The services are obtained before anything is created. Asking for them at the linking step
    // would discover the refusal after the student had been added.
    IServicesEleves* s = eoServices(o, 0);
    TEo modele;
    if (c->Modele.size() != sizeof modele) LeverErreurParCode(11, NumeroAucun);
    std::memcpy(&modele, c->Modele.data(), sizeof modele);
    // The mark is imposed on the local copy whatever the model says, so the caller's model need
    // not set it and is not changed.
    modele.EstDelegue = 1;
    auto* creation = static_cast<TOrdreGenreCreation*>(
        CreerOrdreGenre(GenreEleve, "TOrdreCreerEleveSurModele", o->Table(), o->GetMode()));
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    creation->Modele.assign(p, p + sizeof modele);
    // The creation must come before the link, which needs the number it returns. Both steps
    // receive the mode of this order.
    cree = creation->ExecuterEnLocal(0);
    TResultatParCode::LeverSiErreur(s->LierDelegueAClasse(cree, classe, o->GetMode()));
  });
  if (r == nullptr) c->SetNumeroCree(cree);
  return r;
}

// The council constraints of the delegate, through the services (29, 9, none on a refusal).
TResultat* TraiterEnleverContraintesDEleveDelegue(TOrdreDBReseauModal* o) {
  const std::uint32_t n = eoCible(o);
  const bool laisser = o->GetBooleen(0);
  // This work does not test the mode itself. It passes the mode to the services, which must
  // respect it when the order merely checks.
  return o->TraiterForme(ModuleEleve, 9, NumeroAucun, [&] {
    o->AllerAExistant(n);
    TResultatParCode::LeverSiErreur(eoServices(o, n)->EnleverContraintesDelegue(n, laisser, o->GetMode()));
  });
}

// The delegate status: the same value changes nothing; true writes the mark; false clears it
// and removes the council constraints, unless every student of a base that does not manage
// students one by one is a delegate: then the student is deleted (29, 9, none on a refusal).
TResultat* TraiterChangerStatutDelegueEleve(TOrdreDBReseauModal* o) {
  const std::uint32_t n = eoCible(o);
  const bool estDelegue = o->GetBooleen(0);
  const bool gestionParEleve = o->GetBooleen(1);
  const bool laisser = o->GetBooleen(2);
  return o->TraiterForme(ModuleEleve, 9, NumeroAucun, [&] {
    o->AllerAExistant(n);
    // After this test the student's present mark is known to be the opposite of the one asked for.
    // The branches below rely on it: when the mark is to be cleared, the student is a delegate
    // now, so the list of students is not empty.
    if (eoEstDelegue(o->Base(), n) == estDelegue) return;
    if (estDelegue) {
      eoSousOrdre(o, "TOrdreModifierEstDelegueEleve", n, {true});
      return;
    }
    // The count reads every student of the base, so clearing a mark costs a full pass over the
    // table. Setting a mark has already returned by then.
    const std::vector<std::uint32_t> tous = eoTous(eoTable(o));
    std::size_t delegues = 0;
    for (std::uint32_t e : tous) delegues += eoEstDelegue(o->Base(), e) ? 1 : 0;
    // With 3 students of whom 3 are delegates and gestionParEleve false, the student is deleted.
    // With 2 delegates out of 3, or with gestionParEleve true, the student stays and loses its
    // mark and its council constraints.
    if (gestionParEleve || delegues != tous.size()) {
      eoSousOrdre(o, "TOrdreModifierEstDelegueEleve", n, {false});
      eoSousOrdre(o, "TOrdreEnleverContraintesDEleveDelegue", n, {laisser});
    } else {
      // In this branch gestionParEleve is necessarily false, so the deletion receives false for
      // both of its flags.
      eoSousOrdre(o, "TOrdreSupprimerEleve", n, {gestionParEleve, false});
    }
  });
}

// The change of school year of one student, through the services (29, 9, none on a refusal).
TResultat* TraiterEleveSurChangementAnneeScolaire(TOrdreDBReseauModal* o) {
  const std::uint32_t n = eoCible(o);
  const bool conserver = o->GetBooleen(0);
  const bool transferer = o->GetBooleen(1);
  const bool ignorer = o->GetBooleen(2);
  // The three choices are handed on unchanged and in the order in which the parameters are
  // declared. The mode goes with them, because this work has no test of its own before the
  // services act.
  return o->TraiterForme(ModuleEleve, 9, NumeroAucun, [&] {
    o->AllerAExistant(n);
    TResultatParCode::LeverSiErreur(
        eoServices(o, n)->ChangerAnneeScolaire(n, conserver, transferer, ignorer, o->GetMode()));
  });
}

// A student who left: its council constraints removed, its delegate mark cleared, then its
// links and meetings through the services (29, 4, none on a refusal).
TResultat* TraiterSurSortieEtablissement(TOrdreDBReseauModal* o) {
  const std::uint32_t n = eoCible(o);
  return o->TraiterForme(ModuleEleve, 4, NumeroAucun, [&] {
    o->AllerAExistant(n);
    // The services are fetched before the two sub-orders. Without them the order fails here,
    // before the constraints or the mark have been touched.
    IServicesEleves* s = eoServices(o, n);
    // Past councils are not spared here: the flag LaisserDansAnciensConseils is false, whereas the
    // change of delegate status passes on the caller's choice.
    eoSousOrdre(o, "TOrdreEnleverContraintesDEleveDelegue", n, {false});
    // The mark is cleared without looking at its present value, so a student who was not a
    // delegate goes through the same steps.
    eoSousOrdre(o, "TOrdreModifierEstDelegueEleve", n, {false});
    TResultatParCode::LeverSiErreur(s->TraiterSortieEtablissement(n, o->GetMode()));
  });
}

namespace {

using BOA = BaseOrdreAbstrait;
// The name and the three first names share this width. It is declared here for the parameters, and
// the procedures below cut their texts with the same constant, so both follow a change of the
// constant.
constexpr std::uint32_t eoLN = LongueurNomEleve;
// clang-format off
#define BV_EO_ABS(unite, tableau, parametre) \
  {unite, BOA::Unitaire, {{{parametre, 0}}}}, {tableau, BOA::Tableau, {{{parametre, 0}}}}
// The year kind is declared first and the value second, for the unit order and its array twin
// alike. Every procedure for a year field must pass its values in that order: {1, 7} sets the
// value 7 for the next school year. The width is 0 unless the value is a text.
#define BV_EO_ANNEE(unite, tableau, parametre, largeur)                  \
  {unite, BOA::Unitaire, {{{"_GenreAnnee", 0}, {parametre, largeur}}}}, \
      {tableau, BOA::Tableau, {{{"_GenreAnnee", 0}, {parametre, largeur}}}}
// clang-format on
constexpr TOrdreAbstrait eoAbstraits[] = {
    {"TOrdreCreerElevesParDefaut", BOA::Modal},
    {"TOrdreCreerEleveSurModele", BOA::Creation},
    {"TOrdreSupprimerEleve", BOA::Unitaire, {{{"GestionParEleve", 0}, {"ForcerSiParDefaut", 0}}}},
    {"TOrdreSupprimerTableauDEleves", BOA::Tableau, {{{"GestionParEleve", 0}}}},
    {"TOrdreSupprimerTousLesEleves", BOA::Modal, {{{"GestionParEleve", 0}, {"LaisserDelegues", 0}}}},
    {"TOrdreModifierEleveSurModele", BOA::Unitaire},
    {"TOrdreModifierNomEleve", BOA::Unitaire, {{{"Nom", eoLN}}}},
    {"TOrdreModifierPrenomEleve", BOA::Unitaire, {{{"Prenom", eoLN}}}},
    {"TOrdreModifierPrenom2Eleve", BOA::Unitaire, {{{"Prenom2", eoLN}}}},
    {"TOrdreModifierPrenom3Eleve", BOA::Unitaire, {{{"Prenom3", eoLN}}}},
    {"TOrdreModifierNumeroNationalEleve", BOA::Unitaire, {{{"NumeroNational", LongueurNumeroNationalEleve}}}},
    {"TOrdreModifierIdPrvEleve", BOA::Unitaire, {{{"IdPrv", 0}}}},
    {"TOrdreModifierNumeroDansEtablissementEleve",
     BOA::Unitaire,
     {{{"NumeroDansEtablissement", LongueurNumeroDansEtablissementEleve}}}},
    {"TOrdreModifierDateEleve", BOA::Unitaire, {{{"Date", 0}}}},
    BV_EO_ABS("TOrdreModifierVilleNaissanceEleve", "TOrdreModifierVilleNaissanceTableauEleves", "NumeroVilleNaissance"),
    BV_EO_ABS("TOrdreModifierPaysNatEleve", "TOrdreModifierPaysNatTableauEleves", "NumeroPaysNat"),
    BV_EO_ABS("TOrdreModifierPaysNaissanceEleve", "TOrdreModifierPaysNaissanceTableauEleves", "NumeroPaysNaissance"),
    BV_EO_ABS("TOrdreModifierSexeEleve", "TOrdreModifierSexeTableauEleves", "Sexe"),
    BV_EO_ANNEE("TOrdreModifierMEFEleve", "TOrdreModifierMEFTableauEleves", "NumeroMEF", 0),
    BV_EO_ANNEE("TOrdreModifierRegimeEleve", "TOrdreModifierRegimeTableauEleves", "NumeroRegime", 0),
    BV_EO_ANNEE("TOrdreModifierRegimeSortieEleve", "TOrdreModifierRegimeSortieTableauEleves", "NumeroRegimeSortie", 0),
    BV_EO_ANNEE("TOrdreModifierStatutEleveEleve", "TOrdreModifierStatutEleveTableauEleves", "NumeroStatutEleve", 0),
    BV_EO_ANNEE("TOrdreModifierRedoublantEleve", "TOrdreModifierRedoublantTableauEleves", "Redoublant", 0),
    BV_EO_ANNEE("TOrdreModifierDateDebutScolariteEleve", "TOrdreModifierDateDebutScolariteTableauEleves",
                "DateDebutScolarite", 0),
    BV_EO_ANNEE("TOrdreModifierDateFinScolariteEleve", "TOrdreModifierDateFinScolariteTableauEleves",
                "DateFinScolarite", 0),
    BV_EO_ANNEE("TOrdreModifierNomClasseEleve", "TOrdreModifierNomClasseTableauEleves", "NomClasse",
                LongueurNomClasseEleve),
    {"TOrdreModifierNomDivisionGEPEleve", BOA::Unitaire, {{{"NomDivisionGEP", LongueurNomDivisionGEPEleve}}}},
    {"TOrdreModifierNomDivisionGEPTableauEleves", BOA::Tableau, {{{"NomDivisionGEP", LongueurNomDivisionGEPEleve}}}},
    BV_EO_ABS("TOrdreModifierEleveGEPEleve", "TOrdreModifierEleveGEPTableauEleves", "NumeroEleveGEP"),
    {"TOrdreModifierEmailEleve", BOA::Unitaire, {{{"Email", LongueurEmailEleve}}}},
    BV_EO_ABS("TOrdreModifierDateSortieEtablissementEleve", "TOrdreModifierDateSortieEtablissementTableauEleves",
              "DateSortieEtablissement"),
    {"TOrdreModifierTelephoneEleve", BOA::Unitaire, {{{"Telephone", LongueurTelephoneEleve}}}},
    BV_EO_ABS("TOrdreModifierAvecSMSEleve", "TOrdreModifierAvecSMSTableauEleves", "AvecSMS"),
    BV_EO_ABS("TOrdreModifierAdhesionTransportEleve", "TOrdreModifierAdhesionTransportTableauEleves",
              "AdhesionTransport"),
    {"TOrdreModifierAdresseEleve", BOA::Unitaire, {{{"Adresse", LongueurAdresseEleve}, {"IndexLigne", 0}}}},
    {"TOrdreModifierCodePostalEleve", BOA::Unitaire, {{{"CodePostal", LongueurCodePostalEleve}}}},
    BV_EO_ABS("TOrdreModifierVilleEleve", "TOrdreModifierVilleTableauEleves", "NumeroVille"),
    BV_EO_ABS("TOrdreModifierProvenanceEleve", "TOrdreModifierProvenanceTableauEleves", "NumeroProvenance"),
    BV_EO_ABS("TOrdreModifierMotifSortieEleve", "TOrdreModifierMotifSortieTableauEleves", "NumeroMotifSortie"),
    BV_EO_ABS("TOrdreModifierPaysEleve", "TOrdreModifierPaysTableauEleves", "NumeroPays"),
    BV_EO_ABS("TOrdreDetacherEleveDeSonResponsable", "TOrdreDetacherEleveDeSonResponsableTableau", "IndiceResponsable"),
    BV_EO_ABS("TOrdreModifierEstDelegueEleve", "TOrdreModifierEstDelegueTableauEleves", "EstDelegue"),
    {"TOrdreCreerEleveDelegueSurModele", BOA::Creation, {{{"NumeroClasse", 0}}}},
    {"TOrdreEnleverContraintesDEleveDelegue", BOA::Unitaire, {{{"LaisserDansAnciensConseils", 0}}}},
    {"TOrdreChangerStatutDelegueEleve",
     BOA::Unitaire,
     {{{"EstDelegue", 0}, {"GestionParEleve", 0}, {"LaisserDelegueDansAnciensConseils", 0}}}},
    {"TOrdreChangerStatutDelegueTableauEleves",
     BOA::Tableau,
     {{{"EstDelegue", 0}, {"GestionParEleve", 0}, {"LaisserDelegueDansAnciensConseils", 0}}}},
    {"TOrdreModifierNumeroDefautEtablissementEleve", BOA::Unitaire, {{{"NumeroEtablissement", 0}}}},
    {"TOrdreTtEleveSurChangementAnneeScolaire",
     BOA::Unitaire,
     {{{"ConserverLesEleves", 0}, {"TransfererInfosScolariteEleves", 0}, {"IgnorerElevesSortisDEtablissement", 0}}}},
    {"TOrdreTtTableauEleveSurChangementAnneeScolaire",
     BOA::Tableau,
     {{{"ConserverLesEleves", 0}, {"TransfererInfosScolariteEleves", 0}, {"IgnorerElevesSortisDEtablissement", 0}}}},
    {"TOrdreTtSurSortieEtablissement", BOA::Unitaire},
};
#undef BV_EO_ABS
#undef BV_EO_ANNEE

}  // namespace

// The view points at a table that lives as long as the program, so it can be kept. The rank of a
// parameter in an entry is the index that the work functions read and the procedures set.
// Inserting a parameter before others shifts them all and must be followed on both sides.
std::span<const TOrdreAbstrait> OrdresAbstraitsEleves() { return eoAbstraits; }

// ---------------------------------------------------------------------------
// Procedures

namespace {

// One parameter value of a procedure, by the published index of its order.
using TValeurEleve = std::variant<std::uint32_t, bool, double, std::string>;

// The order of that class on the student table (a unit order on the current student, an
// array order on the array), its parameters set in order, run and freed.
bool eoExecuter(TNetBase* base, const char* classe, std::initializer_list<TValeurEleve> valeurs,
                TResultatParCode** resultat, std::uint8_t mode, TArrayOfNumero* eleves = nullptr) {
  // When the base has no student table, no order is built and the null pointer goes on to
  // ExecuterOrdreGenre, so the answer and the result place are still dealt with in one place.
  TNetGenre* t = TEleve::Table(base);
  TOrdreDBReseauModal* o = t != nullptr ? CreerOrdreGenre(GenreEleve, classe, t, mode, eleves) : nullptr;
  if (o != nullptr) {
    std::int32_t i = 0;
    // The type held by each value selects the setter, so the C++ type written at the call matters
    // as much as the value. A std::uint32_t goes to SetCardinal and a bool to SetBooleen, while
    // doubles and strings have setters of their own. The rank in the list is the parameter index,
    // with no names compared.
    for (const TValeurEleve& v : valeurs) {
      if (const auto* c = std::get_if<std::uint32_t>(&v))
        o->SetCardinal(i, *c);
      else if (const auto* b = std::get_if<bool>(&v))
        o->SetBooleen(i, *b);
      else if (const auto* d = std::get_if<double>(&v))
        o->SetReel(i, *d);
      else
        o->SetChaine(i, std::get<std::string>(v));
      ++i;
    }
  }
  return ExecuterOrdreGenre(o, resultat);
}

bool eoTableau(TNetBase* base, const char* classe, TArrayOfNumero* eleves, std::initializer_list<TValeurEleve> valeurs,
               TResultatParCode** resultat, std::uint8_t mode) {
  // This is the same path as a unit order with the array added. It exists so that the array
  // procedures can name their students before the values.
  return eoExecuter(base, classe, valeurs, resultat, mode, eleves);
}

// A plain form run on student N: the table's position saved, the student made current, the
// position restored in every case; a missing student adds (29, 3, N) and runs nothing.
template <typename F>
bool eoSur(TNetBase* base, std::uint32_t eleve, TResultatParCode** resultat, F&& forme) {
  // The result place is emptied before anything else, so an early exit cannot leave the caller
  // with the result of a previous call.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TEleve::Table(base);
  // This test comes before the position is saved, so the early return has nothing to restore.
  // Moving the save above it would require a matching restore on this path.
  if (t == nullptr || !TEleve::Existe(base, eleve)) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleEleve, 3, eleve);
    return false;
  }
  t->EmpilerPosition();
  bool ok = false;
  try {
    // The plain form acts on the current student, hence the move before the call. If the move
    // fails, the form is not run and the answer is false with the result place still nil.
    ok = t->AllerA(eleve) && forme();
  } catch (...) {
    // The restore is repeated here because an exception skips the normal one below. The exception
    // then continues to the caller unchanged.
    t->DepilerPosition();
    throw;
  }
  t->DepilerPosition();
  return ok;
}

// The text is returned as an owned string because TValeurEleve holds strings by value. The
// caller's view need not outlive the building of the list.
std::string eoTexte(std::string_view texte, std::uint32_t largeur) { return TexteCoupe(texte, largeur); }
// Used for the flags whose orders receive them as numbers. Passing the bool itself would select
// SetBooleen in eoExecuter instead of SetCardinal.
std::uint32_t eoBooleen(bool b) { return b ? 1 : 0; }

bool eoCreation(TNetBase* base, const char* classe, const TypeEleve& modele,
                std::initializer_list<TValeurEleve> valeurs, TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = TEleve::Table(base);
  TOrdreDBReseauModal* o = t != nullptr ? CreerOrdreGenre(GenreEleve, classe, t, mode) : nullptr;
  // The cast answers null both for a missing order and for a class that is not a creation. The
  // model and the parameters are then left out, and the outcome is left to ExecuterCreationGenre.
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o)) {
    // The whole record is copied as bytes into the order, which then holds its own copy. The work
    // function compares the length with the size of TypeEleve before reading it back, so both
    // sides must use the same structure.
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    c->Modele.assign(p, p + sizeof modele);
    std::int32_t i = 0;
    // Creation parameters are limited to std::uint32_t here. A bool or a text in the list would
    // make std::get throw std::bad_variant_access.
    for (const TValeurEleve& v : valeurs) o->SetCardinal(i++, std::get<std::uint32_t>(v));
  }
  return ExecuterCreationGenre(o, resultat);
}

}  // namespace

bool TEleve::CreerDelegueSurModele(TNetBase* base, const TypeEleve& modele, u32 classe, RPC** r, u8 mode) {
  return eoCreation(base, "TOrdreCreerEleveDelegueSurModele", modele, {classe}, r, mode);
}
bool TEleve::SupprimerTableau(TNetBase* base, NumerosEleves eleves, bool gestionParEleve, RPC** r, u8 mode) {
  return eoTableau(base, "TOrdreSupprimerTableauDEleves", eleves, {gestionParEleve}, r, mode);
}
bool TEleve::SupprimerTous(TNetBase* base, bool gestionParEleve, bool laisserDelegues, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreSupprimerTousLesEleves", {gestionParEleve, laisserDelegues}, r, mode);
}
// This does not go through eoExecuter, because the order carries a full model and not a list of
// parameters. It applies to the current student, which the caller must have selected beforehand.
bool TEleve::ModifierSurModele(TNetBase* base, const TypeEleve& modele, RPC** r, u8 mode) {
  TNetGenre* t = Table(base);
  TOrdreDBReseauModal* o =
      t != nullptr ? CreerOrdreGenre(GenreEleve, "TOrdreModifierEleveSurModele", t, mode) : nullptr;
  if (auto* u = dynamic_cast<TOrdreGenreUnitaire*>(o)) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    u->Modele.assign(p, p + sizeof modele);
  }
  return ExecuterOrdreGenre(o, r);
}
bool TEleve::ModifierNom(TNetBase* base, TexteEleve nom, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierNomEleve", {eoTexte(nom, LongueurNomEleve)}, r, mode);
}
bool TEleve::ModifierNomSur(TNetBase* base, std::uint32_t eleve, std::string_view nom, TResultatParCode** resultat,
                            std::uint8_t mode) {
  // The pattern of all the procedures ending in Sur: eoSur selects the student, the plain form
  // runs on it with the same result place and mode, and the former position comes back. Calling
  // the plain form directly would modify whichever student happens to be current.
  return eoSur(base, eleve, resultat, [&] { return ModifierNom(base, nom, resultat, mode); });
}
bool TEleve::ModifierPrenom(TNetBase* base, TexteEleve prenom, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierPrenomEleve", {eoTexte(prenom, LongueurNomEleve)}, r, mode);
}
bool TEleve::ModifierPrenomSur(TNetBase* base, u32 eleve, TexteEleve prenom, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return ModifierPrenom(base, prenom, r, mode); });
}
bool TEleve::ModifierPrenom2(TNetBase* base, TexteEleve prenom, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierPrenom2Eleve", {eoTexte(prenom, LongueurNomEleve)}, r, mode);
}
bool TEleve::ModifierPrenom3(TNetBase* base, TexteEleve prenom, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierPrenom3Eleve", {eoTexte(prenom, LongueurNomEleve)}, r, mode);
}
bool TEleve::ModifierNumeroNational(TNetBase* base, TexteEleve numero, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierNumeroNationalEleve", {eoTexte(numero, LongueurNumeroNationalEleve)}, r, mode);
}
bool TEleve::ModifierNumeroNationalSur(TNetBase* base, u32 eleve, TexteEleve numero, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return ModifierNumeroNational(base, numero, r, mode); });
}
bool TEleve::ModifierIdPrv(TNetBase* base, std::int32_t idPrv, RPC** r, u8 mode) {
  // The signed identifier is sent with its 32 bits unchanged. The value -1 of a fresh record
  // travels as 4294967295, so the reading side has to turn it back into a signed number.
  return eoExecuter(base, "TOrdreModifierIdPrvEleve", {static_cast<std::uint32_t>(idPrv)}, r, mode);
}
bool TEleve::ModifierIdPrvSur(TNetBase* base, u32 eleve, std::int32_t idPrv, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return ModifierIdPrv(base, idPrv, r, mode); });
}
bool TEleve::ModifierNumeroDansEtablissement(TNetBase* base, TexteEleve numero, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierNumeroDansEtablissementEleve",
                    {eoTexte(numero, LongueurNumeroDansEtablissementEleve)}, r, mode);
}
bool TEleve::ModifierDate(TNetBase* base, double date, RPC** r, u8 mode) {
  // The date must stay a double in the list, as that is what selects SetReel. An integer type
  // would be sent as a number of another kind.
  return eoExecuter(base, "TOrdreModifierDateEleve", {date}, r, mode);
}
bool TEleve::ModifierDateSur(TNetBase* base, u32 eleve, double date, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return ModifierDate(base, date, r, mode); });
}
bool TEleve::ModifierVilleNaissance(TNetBase* base, u32 ville, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierVilleNaissanceEleve", {ville}, r, mode);
}
bool TEleve::ModifierVilleNaissanceSur(TNetBase* base, u32 eleve, u32 ville, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return ModifierVilleNaissance(base, ville, r, mode); });
}
bool TEleve::ModifierVilleNaissanceTableau(TNetBase* base, NumerosEleves eleves, u32 ville, RPC** r, u8 mode) {
  return eoTableau(base, "TOrdreModifierVilleNaissanceTableauEleves", eleves, {ville}, r, mode);
}
bool TEleve::ModifierPaysNat(TNetBase* base, u32 pays, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierPaysNatEleve", {pays}, r, mode);
}
bool TEleve::ModifierPaysNatSur(TNetBase* base, u32 eleve, u32 pays, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return ModifierPaysNat(base, pays, r, mode); });
}
bool TEleve::ModifierPaysNatTableau(TNetBase* base, NumerosEleves eleves, u32 pays, RPC** r, u8 mode) {
  return eoTableau(base, "TOrdreModifierPaysNatTableauEleves", eleves, {pays}, r, mode);
}
bool TEleve::ModifierPaysNaissance(TNetBase* base, u32 pays, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierPaysNaissanceEleve", {pays}, r, mode);
}
bool TEleve::ModifierPaysNaissanceSur(TNetBase* base, u32 eleve, u32 pays, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return ModifierPaysNaissance(base, pays, r, mode); });
}
bool TEleve::ModifierSexe(TNetBase* base, bool sexe, RPC** r, u8 mode) {
  // True is sent as 1, the value that marks a girl in the record.
  return eoExecuter(base, "TOrdreModifierSexeEleve", {eoBooleen(sexe)}, r, mode);
}
bool TEleve::ModifierSexeTableau(TNetBase* base, NumerosEleves eleves, bool sexe, RPC** r, u8 mode) {
  return eoTableau(base, "TOrdreModifierSexeTableauEleves", eleves, {eoBooleen(sexe)}, r, mode);
}
bool TEleve::ModifierMEF(TNetBase* base, u32 mef, u8 genreAnnee, RPC** r, u8 mode) {
  // The year kind is widened to u32 so that it is sent as a cardinal, and it comes before the
  // value as the order declares it. Swapping the two would compile, since both are numbers, but
  // would treat the MEF number as a year kind.
  return eoExecuter(base, "TOrdreModifierMEFEleve", {u32{genreAnnee}, mef}, r, mode);
}
bool TEleve::ModifierMEFTableau(TNetBase* base, NumerosEleves eleves, u32 mef, u8 genreAnnee, RPC** r, u8 mode) {
  return eoTableau(base, "TOrdreModifierMEFTableauEleves", eleves, {u32{genreAnnee}, mef}, r, mode);
}
bool TEleve::ModifierRegime(TNetBase* base, u32 regime, u8 genreAnnee, RPC** r, u8 mode) {
  // A regime of 0 is not valid in a stored record, unlike a MEF or a status, where 0 means none.
  // The value is not tested here but left to the order.
  return eoExecuter(base, "TOrdreModifierRegimeEleve", {u32{genreAnnee}, regime}, r, mode);
}
bool TEleve::ModifierRegimeSur(TNetBase* base, u32 eleve, u32 regime, u8 genreAnnee, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return ModifierRegime(base, regime, genreAnnee, r, mode); });
}
bool TEleve::ModifierRegimeTableau(TNetBase* base, NumerosEleves eleves, u32 regime, u8 genreAnnee, RPC** r, u8 mode) {
  return eoTableau(base, "TOrdreModifierRegimeTableauEleves", eleves, {u32{genreAnnee}, regime}, r, mode);
}
bool TEleve::ModifierRegimeSortie(TNetBase* base, u32 regime, u8 genreAnnee, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierRegimeSortieEleve", {u32{genreAnnee}, regime}, r, mode);
}
bool TEleve::ModifierRegimeSortieSur(TNetBase* base, u32 eleve, u32 regime, u8 genreAnnee, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return ModifierRegimeSortie(base, regime, genreAnnee, r, mode); });
}
bool TEleve::ModifierRegimeSortieTableau(TNetBase* base, NumerosEleves eleves, u32 regime, u8 genreAnnee, RPC** r,
                                         u8 mode) {
  return eoTableau(base, "TOrdreModifierRegimeSortieTableauEleves", eleves, {u32{genreAnnee}, regime}, r, mode);
}
bool TEleve::ModifierStatutEleve(TNetBase* base, u32 statut, u8 genreAnnee, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierStatutEleveEleve", {u32{genreAnnee}, statut}, r, mode);
}
bool TEleve::ModifierStatutEleveTableau(TNetBase* base, NumerosEleves eleves, u32 statut, u8 genreAnnee, RPC** r,
                                        u8 mode) {
  return eoTableau(base, "TOrdreModifierStatutEleveTableauEleves", eleves, {u32{genreAnnee}, statut}, r, mode);
}
bool TEleve::ModifierRedoublant(TNetBase* base, bool redoublant, u8 genreAnnee, RPC** r, u8 mode) {
  // The two values take different setters: the year kind goes as a cardinal and the flag as a
  // boolean, unlike the sex or the SMS flag, which are turned into numbers first.
  return eoExecuter(base, "TOrdreModifierRedoublantEleve", {u32{genreAnnee}, redoublant}, r, mode);
}
bool TEleve::ModifierRedoublantTableau(TNetBase* base, NumerosEleves eleves, bool redoublant, u8 genreAnnee, RPC** r,
                                       u8 mode) {
  return eoTableau(base, "TOrdreModifierRedoublantTableauEleves", eleves, {u32{genreAnnee}, redoublant}, r, mode);
}
bool TEleve::ModifierDateDebutScolariteTableau(TNetBase* base, NumerosEleves eleves, double date, u8 genreAnnee,
                                               RPC** r, u8 mode) {
  // A date of 0 stands for the first day of the school year, so sending 0 removes a particular
  // starting date for these students.
  return eoTableau(base, "TOrdreModifierDateDebutScolariteTableauEleves", eleves, {u32{genreAnnee}, date}, r, mode);
}
bool TEleve::ModifierDateFinScolariteTableau(TNetBase* base, NumerosEleves eleves, double date, u8 genreAnnee, RPC** r,
                                             u8 mode) {
  // Here 0 stands for the last day of the school year, which is how a particular end date is
  // removed.
  return eoTableau(base, "TOrdreModifierDateFinScolariteTableauEleves", eleves, {u32{genreAnnee}, date}, r, mode);
}
bool TEleve::ModifierNomClasse(TNetBase* base, TexteEleve nom, u8 genreAnnee, RPC** r, u8 mode) {
  // The text is the second value, after the year kind. It is cut to the class name width before it
  // reaches the order.
  return eoExecuter(base, "TOrdreModifierNomClasseEleve", {u32{genreAnnee}, eoTexte(nom, LongueurNomClasseEleve)}, r,
                    mode);
}
bool TEleve::ModifierNomClasseTableau(TNetBase* base, NumerosEleves eleves, TexteEleve nom, u8 genreAnnee, RPC** r,
                                      u8 mode) {
  return eoTableau(base, "TOrdreModifierNomClasseTableauEleves", eleves,
                   {u32{genreAnnee}, eoTexte(nom, LongueurNomClasseEleve)}, r, mode);
}
bool TEleve::ModifierNomDivisionGEP(TNetBase* base, TexteEleve nom, RPC** r, u8 mode) {
  // The record holds either an empty text or the name of a GEP division. On a base with no student
  // services installed no division is known, so a name given here is read as empty.
  return eoExecuter(base, "TOrdreModifierNomDivisionGEPEleve", {eoTexte(nom, LongueurNomDivisionGEPEleve)}, r, mode);
}
bool TEleve::ModifierEleveGEP(TNetBase* base, u32 eleveGEP, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierEleveGEPEleve", {eleveGEP}, r, mode);
}
bool TEleve::ModifierEmail(TNetBase* base, TexteEleve email, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierEmailEleve", {eoTexte(email, LongueurEmailEleve)}, r, mode);
}
bool TEleve::ModifierDateSortieEtablissement(TNetBase* base, double date, RPC** r, u8 mode) {
  // A date of 0 marks the student as still present. This sets the field through its own order; the
  // removal of links and meetings belongs to "TOrdreTtSurSortieEtablissement", which is not
  // started from here.
  return eoExecuter(base, "TOrdreModifierDateSortieEtablissementEleve", {date}, r, mode);
}
bool TEleve::ModifierDateSortieEtablissementTableau(TNetBase* base, NumerosEleves eleves, double date, RPC** r,
                                                    u8 mode) {
  return eoTableau(base, "TOrdreModifierDateSortieEtablissementTableauEleves", eleves, {date}, r, mode);
}
bool TEleve::ModifierTelephone(TNetBase* base, TexteEleve telephone, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierTelephoneEleve", {eoTexte(telephone, LongueurTelephoneEleve)}, r, mode);
}
bool TEleve::ModifierAvecSMS(TNetBase* base, bool avecSMS, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierAvecSMSEleve", {eoBooleen(avecSMS)}, r, mode);
}
bool TEleve::ModifierAvecSMSTableau(TNetBase* base, NumerosEleves eleves, bool avecSMS, RPC** r, u8 mode) {
  return eoTableau(base, "TOrdreModifierAvecSMSTableauEleves", eleves, {eoBooleen(avecSMS)}, r, mode);
}
bool TEleve::ModifierAdhesionTransport(TNetBase* base, bool adhesion, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierAdhesionTransportEleve", {eoBooleen(adhesion)}, r, mode);
}
bool TEleve::ModifierAdhesionTransportTableau(TNetBase* base, NumerosEleves eleves, bool adhesion, RPC** r, u8 mode) {
  return eoTableau(base, "TOrdreModifierAdhesionTransportTableauEleves", eleves, {eoBooleen(adhesion)}, r, mode);
}
bool TEleve::ModifierAdresse(TNetBase* base, TexteEleve adresse, u8 ligne, RPC** r, u8 mode) {
  // The text comes first and the line number second, as the work function reads them. The line
  // counts from 1 to 4 and is not tested here: 0 or 5 comes back from the order as error 4.
  return eoExecuter(base, "TOrdreModifierAdresseEleve", {eoTexte(adresse, LongueurAdresseEleve), u32{ligne}}, r, mode);
}
bool TEleve::ModifierCodePostal(TNetBase* base, TexteEleve codePostal, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierCodePostalEleve", {eoTexte(codePostal, LongueurCodePostalEleve)}, r, mode);
}
bool TEleve::ModifierVille(TNetBase* base, u32 ville, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierVilleEleve", {ville}, r, mode);
}
bool TEleve::ModifierProvenance(TNetBase* base, u32 provenance, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierProvenanceEleve", {provenance}, r, mode);
}
bool TEleve::ModifierProvenanceSur(TNetBase* base, u32 eleve, u32 provenance, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return ModifierProvenance(base, provenance, r, mode); });
}
bool TEleve::ModifierProvenanceTableau(TNetBase* base, NumerosEleves eleves, u32 provenance, RPC** r, u8 mode) {
  return eoTableau(base, "TOrdreModifierProvenanceTableauEleves", eleves, {provenance}, r, mode);
}
bool TEleve::ModifierMotifSortie(TNetBase* base, u32 motif, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierMotifSortieEleve", {motif}, r, mode);
}
bool TEleve::ModifierMotifSortieTableau(TNetBase* base, NumerosEleves eleves, u32 motif, RPC** r, u8 mode) {
  return eoTableau(base, "TOrdreModifierMotifSortieTableauEleves", eleves, {motif}, r, mode);
}
bool TEleve::ModifierPays(TNetBase* base, u32 pays, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierPaysEleve", {pays}, r, mode);
}
bool TEleve::ModifierNumeroDefautEtablissement(TNetBase* base, u32 etablissement, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierNumeroDefautEtablissementEleve", {etablissement}, r, mode);
}
bool TEleve::ModifierNumeroDefautEtablissementSur(TNetBase* base, u32 eleve, u32 etablissement, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return ModifierNumeroDefautEtablissement(base, etablissement, r, mode); });
}
bool TEleve::DetacherDeSonResponsable(TNetBase* base, std::int32_t indice, RPC** r, u8 mode) {
  // The index is 1 or 2. Another value, negative ones included, passes through the cast and is
  // refused by the work function.
  return eoExecuter(base, "TOrdreDetacherEleveDeSonResponsable", {static_cast<u32>(indice)}, r, mode);
}
bool TEleve::DetacherDeSonResponsableSur(TNetBase* base, u32 eleve, std::int32_t indice, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return DetacherDeSonResponsable(base, indice, r, mode); });
}
bool TEleve::DetacherDeSonResponsableTableau(TNetBase* base, NumerosEleves eleves, std::int32_t indice, RPC** r,
                                             u8 mode) {
  return eoTableau(base, "TOrdreDetacherEleveDeSonResponsableTableau", eleves, {static_cast<u32>(indice)}, r, mode);
}
bool TEleve::ChangerStatutDelegue(TNetBase* base, bool estDelegue, bool gestionParEleve, bool laisserDansConseils,
                                  RPC** r, u8 mode) {
  // The three flags have the same type, so the compiler cannot catch a wrong order. It has to
  // match the declaration: the new status, then GestionParEleve, then the choice for past
  // councils.
  return eoExecuter(base, "TOrdreChangerStatutDelegueEleve", {estDelegue, gestionParEleve, laisserDansConseils}, r,
                    mode);
}
bool TEleve::ChangerStatutDelegueSur(TNetBase* base, u32 eleve, bool estDelegue, bool gestionParEleve,
                                     bool laisserDansConseils, RPC** r, u8 mode) {
  return eoSur(base, eleve, r,
               [&] { return ChangerStatutDelegue(base, estDelegue, gestionParEleve, laisserDansConseils, r, mode); });
}
bool TEleve::ChangerStatutDelegueTableau(TNetBase* base, NumerosEleves eleves, bool estDelegue, bool gestionParEleve,
                                         bool laisserDansConseils, RPC** r, u8 mode) {
  // The deletion rule depends on how many delegates the base holds at that moment, so the outcome
  // for one student of the array can depend on those handled before it.
  return eoTableau(base, "TOrdreChangerStatutDelegueTableauEleves", eleves,
                   {estDelegue, gestionParEleve, laisserDansConseils}, r, mode);
}
bool TEleve::TraiterChangementAnneeScolaire(TNetBase* base, bool conserverLesEleves, bool transfererInfosScolarite,
                                            bool ignorerSortis, RPC** r, u8 mode) {
  // The array is owned here and merely lent to the order through get(). It is released when this
  // function returns, after the order has run.
  TPossede<TArrayOfNumero> eleves(Creer<TArrayOfNumero>());
  // The list covers every student of the base, those who have left included; leaving them out is
  // the task of the ignorerSortis flag. A base without students, or without a student table, gives
  // an empty array.
  for (std::uint32_t n : eoTous(Table(base))) eleves->Ajouter(n);
  return eoTableau(base, "TOrdreTtTableauEleveSurChangementAnneeScolaire", eleves.get(),
                   {conserverLesEleves, transfererInfosScolarite, ignorerSortis}, r, mode);
}

}  // namespace brevanor
