// The student orders with a work of their own, the list of every student order, and the
// procedures that build, run and free them.
#include "model/courses/ElevesOrdres.h"

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "containers/ArraysValeurs.h"
#include "core/services/Qo.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Eleves.h"
#include "model/courses/LiensPersonnes.h"
#include "model/orders/OrdresDB.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/reference/Familles.h"
#include "model/reference/classparts/OrdresAbstraits.h"
#include "model/reference/year/OrdresAlternancesCalendriers.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ModificationsRessources.h"
#include "model/timetable/relations/Publications.h"
#include "netbase/Comportements.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TEo = TypeEleve;

// The cast is not checked, so this may be called only from the treatment of a unit order.
std::uint32_t eoCible(TOrdreDBReseauModal* o) { return static_cast<TOrdreDBReseauUnitaire*>(o)->GetNumeroCible(); }

TNetGenre* eoTable(TOrdreDBReseauModal* o) { return static_cast<TNetGenre*>(o->Table()); }

// The students in record order.
std::vector<std::uint32_t> eoTous(TNetGenre* t) {
  std::vector<std::uint32_t> numeros;
  // No table or no cursor gives an empty list, which the callers treat as a base without students.
  if (t == nullptr || t->Curseur() == nullptr) return numeros;
  // Positions run from 1 to the record count. The numbers are gathered into a vector first, so a
  // caller can delete students afterwards without shifting the positions being read.
  for (std::uint32_t p = 1; p <= t->NombreArticles(); ++p)
    numeros.push_back(TypeQo::ArticleALaPosition(t->Curseur(), p, 0));
  return numeros;
}

bool eoEstDelegue(TNetBase* base, std::uint32_t eleve) {
  TEo e;
  // A student that cannot be read counts as not being a delegate.
  return TEleve::LireArticle(base, eleve, e) && e.EstDelegue != 0;
}

// A unit order of the kind on student N, in the order's mode, its flags set in order, run in
// place: an error is raised.
void eoSousOrdre(TOrdreDBReseauModal* o, const char* classe, std::uint32_t eleve,
                 std::initializer_list<bool> drapeaux) {
  // The sub-order takes the mode of the calling order, so an order that only checks starts
  // sub-orders that only check too.
  TOrdreDBReseauModal* sous = CreerOrdreGenre(GenreEleve, classe, o->Table(), o->GetMode());
  if (sous == nullptr) LeverErreurParCode(4, eleve);
  static_cast<TOrdreDBReseauUnitaire*>(sous)->SetNumeroCible(eleve);
  std::int32_t i = 0;
  for (bool d : drapeaux) {
    // The setter follows the declared type of the parameter: an enumeration, which includes
    // booleans, takes the flag itself, and another type takes 1 or 0. The flags are matched by
    // position, so there may be no more of them than declared parameters. This is how a flag of
    // true can stand for index 1 in the guardian order.
    if (sous->Classe().ProprietesDeclarees()[static_cast<std::size_t>(i)].genre == tkEnumeration)
      sous->SetBooleen(i, d);
    else
      sous->SetCardinal(i, d ? 1 : 0);
    ++i;
  }
  sous->ExecuterEnLocal();
}

}  // namespace

namespace {


// The references of a model in this order, each with its code and the reference as element:
// birth town 62, nationality and birth country 69, for each year kind the MEF 26, the regime 70
// (0 refused), the exit regime 71 (0 refused) and the status 65, the GEP student 86, the town
// 62, the origin 63, the exit reason 64, the country 69; then a failed conversion 11.
void eoControlerModele(TOrdreDBReseauModal* o, const TEo& m) {
  // The order of the checks decides which error is reported, as the first failure raises. A model
  // whose birth town and country are both unknown is refused with 62 and the town's number.
  TNetBase* base = o->Base();
  const auto verifier = [&](const char* genre, std::uint32_t v, std::uint32_t code, bool requis = false) {
    // A 0 passes as "no reference" unless requis is set; then even 0 is looked up in the table,
    // which is how an absent regime comes to be refused.
    if ((v != 0 || requis) && !ExisteDansGenre(base, genre, v)) LeverErreurParCode(code, v);
  };
  verifier("VILLE", m.VilleNaissance, 62);
  verifier("PAYS", m.PaysNat, 69);
  verifier("PAYS", m.PaysNaissance, 69);
  // Both years are checked in full, so a bad reference in the previous year refuses the model just
  // as one in the current year does.
  for (std::uint8_t k : GenresAnnee) {
    const TypeInfosScolarite& a = m.InfosScolarite[k];
    verifier("MEF", a.MEF, 26);
    verifier("REGIME", a.Regime, 70, true);
    verifier("REGIMESORTIE", a.RegimeSortie, 71, true);
    verifier("STATUTELEVE", a.StatutEleve, 65);
  }
  verifier("ELEVEGEP", m.EleveGEP, 86);
  verifier("VILLE", m.Ville, 62);
  verifier("PROVENANCE", m.Provenance, 63);
  verifier("MOTIFSORTIE", m.MotifSortie, 64);
  verifier("PAYS", m.Pays, 69);
  // Placed last, so a bad reference is reported before a failed conversion.
  o->ControlerConversion();
}

TEo eoModele(const std::vector<std::uint8_t>& modele) {
  TEo m;
  // The bytes are copied only when their number matches the record exactly. This function does not
  // raise, because it is called outside TraiterForme; the callers test the size again inside it
  // and raise 11 there.
  if (modele.size() == sizeof m) std::memcpy(&m, modele.data(), sizeof m);
  return m;
}

// A unit order of kind `genre` on record n in the order's mode, its parameters set by the
// routine, run in place (an error raised).
void eoSousOrdreDe(TOrdreDBReseauModal* o, const char* genre, const char* classe, std::uint32_t n,
                   const std::function<void(TOrdreDBReseauModal*)>& parametrer) {
  TNetGenre* t = TableDuGenre(o->Base(), genre);
  // A base without a table of that kind has nothing to treat, so the step is passed over without
  // an error.
  if (t == nullptr) return;
  // The dynamic cast refuses both an order that could not be created and one that is not a unit
  // order; either raises 9 with the record's number.
  auto* sous = dynamic_cast<TOrdreDBReseauUnitaire*>(CreerOrdreGenre(t->Genre(), classe, t, o->GetMode()));
  if (sous == nullptr) LeverErreurParCode(9, n);
  // The target is set before the routine runs, so the routine has only the order's own parameters
  // to fill.
  sous->SetNumeroCible(n);
  parametrer(sous);
  sous->ExecuterEnLocal();
}

// The array deletion of the student's links, with the flags given.
void eoSupprimerLiens(TOrdreDBReseauModal* o, std::uint32_t n, bool gestionParEleve) {
  const std::vector<std::uint32_t> liens = TRelationRessourceEleve::RelationsDEleve(o->Base(), n);
  // A student without links needs no order at all, and none is created.
  if (liens.empty()) return;
  TNetGenre* t = TRelationRessourceEleve::Table(o->Base());
  // The array is owned by this function and the order receives a plain pointer to it, so it has to
  // stay alive until the order has run at the end.
  auto tableau = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t l : liens) (void)tableau->Ajouter(l);
  TOrdreDBReseauModal* ordre =
      CreerOrdreGenre(t->Genre(), "TOrdreSupprimerTableauDeRelationsRessourceEleve", t, o->GetMode(), tableau.get());
  if (ordre == nullptr) LeverErreurParCode(9, n);
  // Only the first flag depends on the caller; the other two are false for all uses of this
  // function.
  ordre->SetBooleen(0, gestionParEleve);
  ordre->SetBooleen(1, false);
  ordre->SetBooleen(2, false);
  ordre->ExecuterEnLocal();
}

// The student has left the establishment before the date (today when 0).
bool eoSorti(TNetBase* base, const TEo& e, double date) {
  // A leaving date of 0 means the student has not left.
  if (e.DateSortieEtablissement == 0) return false;
  // The comparison is strict: leaving on the last day of schooling does not count as leaving
  // early. With an end date of 45100, a leaving date of 45099 gives true and 45100 gives false.
  return e.DateSortieEtablissement < (date != 0 ? date : AujourdhuiDeBase(base));
}

}  // namespace

// The model's references in their order, then the key (37) and the record by the generic form.
TResultat* TraiterCreerEleveSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  // Reset before any check, so a refused creation does not leave the number of an earlier run.
  c->SetNumeroCree(0);
  const TEo m = eoModele(c->Modele);
  // TraiterForme turns an error raised inside the lambda into a result. A non-null result is a
  // refusal and is returned at once, so the generic form runs only on a model that passed.
  if (TResultat* r = o->TraiterForme(ModuleEleve, 5, NumeroAucun, [&] {
        // The size is tested before the references, since with a wrong size m does not hold the
        // model's data.
        if (c->Modele.size() != sizeof m) LeverErreurParCode(11, NumeroAucun);
        eoControlerModele(o, m);
      }))
    return r;
  // The generic creation form does the rest: the key check and the writing of the record.
  return c->TraiterSelonForme();
}

// The model's references, conversion 11, a missing student 3, another student of the same name,
// first name and birth date 37; every field but the position and the ident; then, when the
// written student left the establishment before the end of its schooling, the leaving
// treatment in this mode (29, 4, N on its refusal).
TResultat* TraiterModifierEleveSurModele(TOrdreDBReseauModal* o) {
  // The work has three stages: the checks, the generic form, then the key fields and the leaving
  // treatment. Each stage returns its refusal before the next begins, so a model refused by the
  // checks writes nothing.
  auto* u = static_cast<TOrdreGenreUnitaire*>(o);
  const std::uint32_t n = u->GetNumeroCible();
  TEo modele = eoModele(u->Modele);
  if (TResultat* r = o->TraiterForme(ModuleEleve, 4, n, [&] {
        if (u->Modele.size() != sizeof modele) LeverErreurParCode(11, NumeroAucun);
        eoControlerModele(o, modele);
        // The table is placed on the student after the references are checked, so a bad reference
        // is reported before a missing student.
        o->AllerAExistant(n);
        // The key is searched with the model's values. Finding the student itself is normal, as
        // when only the address changes; only another number is a duplicate, and the error carries
        // that number.
        const std::uint32_t autre = eoTable(o)->ChercherCle(3, &modele);
        if (autre != 0 && autre != n) LeverErreurParCode(37, autre);
      }))
    return r;
  if (TResultat* r = u->TraiterSelonForme()) return r;
  return o->TraiterForme(ModuleEleve, 4, n, [&] {
    // An order that only checks stops here, as the fields below are written straight into the
    // table's buffer.
    if (!o->AvecEcriture()) return;
    // The table is placed on the student again, because the record is read from the current
    // position and the generic form has run in between.
    o->AllerAExistant(n);
    TEo e;
    std::memcpy(&e, eoTable(o)->Article(), sizeof e);
    // The name, first name and birth date, the three fields of the key searched above, are set
    // from the model in the record read after the generic form, so its other changes are kept.
    e.Nom = modele.Nom;
    e.Prenom = modele.Prenom;
    e.Date = modele.Date;
    std::memcpy(eoTable(o)->Article(), &e, sizeof e);
    o->EcrireModification(n);
    // The test uses the record as just written, so a leaving date brought by this very model
    // triggers the treatment. An end of schooling of 0 is replaced by today in eoSorti.
    if (eoSorti(o->Base(), e, e.InfosScolarite[0].DateFinScolarite))
      eoSousOrdre(o, "TOrdreTtSurSortieEtablissement", n, {});
  });
}

// This runs while the student's record still exists: several steps make orders on student n, and
// the last one reads the record to find its GEP student. Deleting the student first would break
// them.
void SupprimerDependancesEleve(TOrdreDBReseauModal* o, std::uint32_t n, bool gestionParEleve) {
  TNetBase* base = o->Base();
  SupprimerArticlesDePersonne(o, liens::MatieresEleve, n);
  // The flag is false, so the convocations to past councils go too.
  eoSousOrdre(o, "TOrdreEnleverContraintesDEleveDelegue", n, {false});
  eoSupprimerLiens(o, n, gestionParEleve);
  SupprimerArticlesDePersonne(o, liens::RencontresEleve, n);
  // The flag true becomes the number 1 in eoSousOrdre, that is, the first guardian.
  eoSousOrdre(o, "TOrdreDetacherEleveDeSonResponsable", n, {true});
  // The second guardian needs the value 2, which a flag cannot carry, so this goes through the
  // form whose routine sets the number itself.
  eoSousOrdreDe(o, GenreEleve.Nom, "TOrdreDetacherEleveDeSonResponsable", n,
                [](TOrdreDBReseauModal* d) { d->SetCardinal(0, 2); });
  // The guardians' record is looked up after both detachments, since it may already have gone with
  // the last guardian; only one still present is deleted.
  if (const std::uint32_t r = TResponsablesEleve::PourEleve(base, n))
    ExecuterTableauDeGenre(o, "RESPONSABLESELEVE", "TOrdreSupprimerTableauDeResponsablesEleve", {r}, n);
  ExecuterTableauDeGenre(o, "RELATIONFAMILLE", "TOrdreSupprimerTableauDeRelationsFamille",
                         RelationsFamilleDElement(base, 7, n), n);
  SupprimerArticlesDePersonne(o, liens::SMSEleve, n);
  ExecuterTableauDeGenre(o, "MODIFICATIONRESSOURCE", "TOrdreSupprimerTableauDeModificationsRessource",
                         ModificationsDeRessource(base, 5, n), n);
  ExecuterTableauDeGenre(o, "PUBLICATION", "TOrdreSupprimerTableauDePublications", PublicationsDeRessource(base, 5, n),
                         n);
  SupprimerArticlesDePersonne(o, liens::CourriersEleve, n);
  TEo e;
  // The GEP student is deleted only if the number is set and still names a record, so a stale
  // number does not make the whole deletion fail.
  if (TEleve::LireArticle(base, n, e) && e.EleveGEP != TEleve::NumeroVide() && ExisteDansGenre(base, "ELEVEGEP", e.EleveGEP))
    eoSousOrdreDe(o, "ELEVEGEP", "TOrdreSupprimerEleveGEP", e.EleveGEP, [](TOrdreDBReseauModal*) {});
}

// Every student (LaisserDelegues: every student that is not a delegate), collected in record
// order, deleted by the array deletion in this order's mode.
TResultat* TraiterSupprimerTousLesEleves(TOrdreDBReseauModal* o) {
  const bool gestionParEleve = o->GetBooleen(0);
  const bool laisserDelegues = o->GetBooleen(1);
  // All the numbers are collected before anything is deleted, because a deletion during the walk
  // would move the positions still to be read.
  TNetGenre* t = eoTable(o);
  auto eleves = CreerPossede<TArrayOfNumero>();
  for (std::uint32_t n : eoTous(t))
    if (!laisserDelegues || !eoEstDelegue(o->Base(), n)) (void)eleves->Ajouter(n);
  // The array is declared before the order that points to it, so at the end of the function the
  // order is released first.
  TPossede<TOrdreDBReseauModal> tableau(
      CreerOrdreGenre(GenreEleve, "TOrdreSupprimerTableauDEleves", o->Table(), o->GetMode(), eleves.get()));
  // This is outside TraiterForme, so the failure is returned as a result and not raised.
  if (!tableau) return Creer<TResultatParCode>(ModuleEleve, 9, NumeroAucun);
  tableau->SetBooleen(0, gestionParEleve);
  // The array order's own result becomes the result of this order.
  return tableau->Executer(&TComportementLocal::ClasseStatique());
}

// The address line of number IndexLigne (1 to 4, else refused: 4); the text held to 32.
TResultat* TraiterModifierAdresseEleve(TOrdreDBReseauModal* o) {
  const std::uint32_t n = eoCible(o);
  // The parameters are read by their declared position: the text is 0 and the line number is 1.
  const std::string adresse = o->GetChaine(0);
  const std::uint32_t ligne = o->GetCardinal(1);
  return o->TraiterForme(ModuleEleve, 4, n, [&] {
    o->ControlerConversion();
    o->AllerAExistant(n);
    TEo e;
    std::memcpy(&e, eoTable(o)->Article(), sizeof e);
    TTexteCourt<32>* lignes[] = {&e.Adresse1, &e.Adresse2, &e.Adresse3, &e.Adresse4};
    // This must stay before the use of ligne - 1: 0 would wrap to a huge index, and 5 would read
    // past the array.
    if (ligne < 1 || ligne > 4) LeverErreurParCode(4, n);
    EcrireTexteCourt(lignes[ligne - 1], LongueurAdresseEleve, adresse);
    // The checks above run in all modes; the table's buffer is changed only when the order writes.
    if (!o->AvecEcriture()) return;
    std::memcpy(eoTable(o)->Article(), &e, sizeof e);
    o->EcrireModification(n);
  });
}

// The student from its first or second guardian (another index refused: 4); checking only stops
// once the student is found. A guardian of this student alone is deleted; a guardian of other
// students too loses this student's meetings with it and its place in the student's record
// (which goes when empty); the student's record is written back (29, 4, N on a refusal).
TResultat* TraiterDetacherEleveDeSonResponsable(TOrdreDBReseauModal* o) {
  const std::uint32_t n = eoCible(o);
  // Read as a cardinal but compared as a signed number, so a caller's -1 comes back as -1 and is
  // refused below.
  const auto indice = static_cast<std::int32_t>(o->GetCardinal(0));
  return o->TraiterForme(ModuleEleve, 4, n, [&] {
    o->AllerAExistant(n);
    // The student is looked for first, so a missing student is reported before a wrong index.
    if (indice != 1 && indice != 2) LeverErreurParCode(4, n);
    if (!o->AvecEcriture()) return;
    TNetBase* base = o->Base();
    TypeResponsablesEleve re;
    const std::uint32_t fiche = TResponsablesEleve::PourEleve(base, n, &re);
    // Without a guardians' record, or with an empty place at this index, g is 0 and the detachment
    // itself is skipped.
    const std::uint32_t g = fiche == 0 ? 0 : indice == 1 ? re.Responsable1 : re.Responsable2;
    if (g != 0) {
      // A size of 1 means that this student's record is the only one naming the guardian, so
      // nobody else needs it and it is deleted whole.
      if (TResponsablesEleve::ListerDeResponsable(base, g).size() == 1) {
        eoSousOrdreDe(o, "RESPONSABLE", "TOrdreSupprimerResponsable", g,
                      [](TOrdreDBReseauModal* s) { s->SetBooleen(0, false); });
      } else {
        TNetGenre* liensRencontres = TableDuGenre(base, liens::GenreRencontreResponsable);
        TNetGenre* rencontres = TableDuGenre(base, liens::GenreRencontre);
        // The links are listed once, before the loop deletes any of them.
        for (std::uint32_t l : ArticlesReferencant(liensRencontres, "NumeroResponsable", g)) {
          std::uint32_t r = 0, eleve = 0;
          // A link is passed over when its meeting or the meeting's student cannot be read, or
          // when the meeting concerns another student: the guardian keeps its meetings about its
          // other children.
          if (!LireNombreChampGenre(liensRencontres, l, "NumeroRencontre", r) ||
              !LireNombreChampGenre(rencontres, r, "PointeurEleve", eleve) || eleve != n)
            continue;
          // A meeting whose only guardian is this one is deleted whole; with two guardians only
          // this link goes. A meeting of guardians 5 and 6 thus survives when 5 is detached, and
          // keeps 6.
          if (ArticlesReferencant(liensRencontres, "NumeroRencontre", r).size() == 1)
            eoSousOrdreDe(o, liens::GenreRencontre, "TOrdreSupprimerRencontre", r, [](TOrdreDBReseauModal*) {});
          else
            eoSousOrdreDe(o, liens::GenreRencontreResponsable, "TOrdreSupprimerRelationRencontreResponsable", l,
                          [](TOrdreDBReseauModal*) {});
        }
        // This order works on the guardians' record of the student and is told which guardian to
        // take out, not which place it held.
        eoSousOrdreDe(o, "RESPONSABLESELEVE", "TOrdreAffecterResponsableParDefautAResponsablesEleve", fiche,
                      [g](TOrdreDBReseauModal* s) { s->SetCardinal(0, g); });
      }
    }
    // The sub-orders may have moved the table, so it is placed on the student again before the
    // write. The write happens even when there was no guardian to detach.
    o->AllerAExistant(n);
    o->EcrireModification(n);
  });
}

// A class that does not convert or names nothing: 54 with the class; then the student created
// from the model as a delegate (current) and linked to its class; a step refused fails the
// order (29, 5, none), which the order path undoes whole.
TResultat* TraiterCreerEleveDelegueSurModele(TOrdreDBReseauModal* o) {
  auto* c = static_cast<TOrdreGenreCreation*>(o);
  const std::uint32_t classe = o->GetCardinal(0);
  c->SetNumeroCree(0);
  // The new number stays in a local variable and is published on the order only at the end, once
  // the class link has succeeded too.
  std::uint32_t cree = 0;
  TResultat* r = o->TraiterForme(ModuleEleve, 5, NumeroAucun, [&] {
    // A failed conversion is tested here so that it is reported as a bad class, 54;
    // ControlerConversion would give the general error.
    if (o->GetErreurConversion()) LeverErreurParCode(54, classe);
    if (classe != 0 && !ExisteDansGenre(o->Base(), "CLASSE", classe)) LeverErreurParCode(54, classe);
    TEo modele;
    // The size has to be checked before the copy below, which takes exactly one record.
    if (c->Modele.size() != sizeof modele) LeverErreurParCode(11, NumeroAucun);
    std::memcpy(&modele, c->Modele.data(), sizeof modele);
    // The delegate mark is forced, whatever the model says.
    modele.EstDelegue = 1;
    // The creation goes through the ordinary order on a model, so all its checks of references and
    // key apply here as well.
    auto* creation = static_cast<TOrdreGenreCreation*>(
        CreerOrdreGenre(GenreEleve, "TOrdreCreerEleveSurModele", o->Table(), o->GetMode()));
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    creation->Modele.assign(p, p + sizeof modele);
    cree = creation->ExecuterEnLocal(0);
    // When only checking, no student has been written, so there is nothing a link could be made
    // to.
    if (!o->AvecEcriture()) return;
    TNetGenre* liensTable = TRelationRessourceEleve::Table(o->Base());
    if (liensTable == nullptr) LeverErreurParCode(5, NumeroAucun);
    auto* lien = static_cast<TOrdreGenreCreation*>(
        CreerOrdreGenre(liensTable->Genre(), "TOrdreCreerRelationRessourceEleve", liensTable, o->GetMode()));
    lien->SetCardinal(0, classe);
    lien->SetCardinal(1, cree);
    // The third parameter is the kind of the linked resource, 2 for a class, the same code
    // ChangerClasse passes when it looks up the old link.
    lien->SetCardinal(2, 2);
    (void)lien->ExecuterEnLocal(0);
  });
  // On a refusal the number stays 0, as the student created on the way is undone.
  if (r == nullptr) c->SetNumeroCree(cree);
  return r;
}

// The council convocations (with laisser: only those of sessions still to come) and the council
// unavailabilities of the student (29, 9, none on a refusal).
TResultat* TraiterEnleverContraintesDEleveDelegue(TOrdreDBReseauModal* o) {
  const std::uint32_t n = eoCible(o);
  const bool laisser = o->GetBooleen(0);
  return o->TraiterForme(ModuleEleve, 9, NumeroAucun, [&] {
    o->AllerAExistant(n);
    // The flag limits only the convocations; the unavailabilities below go in both cases.
    SupprimerArticlesDePersonne(o, liens::ConvocationsEleve, n, laisser);
    SupprimerArticlesDePersonne(o, liens::IndisponibilitesEleve, n);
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
    // Asking for the status the student already has ends the order with success, before any
    // sub-order is made.
    if (eoEstDelegue(o->Base(), n) == estDelegue) return;
    if (estDelegue) {
      eoSousOrdre(o, "TOrdreModifierEstDelegueEleve", n, {true});
      return;
    }
    // The count is needed only when the mark is being removed. The student itself is a delegate at
    // this point, so the count is at least 1.
    const std::vector<std::uint32_t> tous = eoTous(eoTable(o));
    std::size_t delegues = 0;
    for (std::uint32_t e : tous) delegues += eoEstDelegue(o->Base(), e) ? 1 : 0;
    // With 30 students of whom 4 are delegates, the mark is simply cleared. With 4 students who
    // are all delegates and no management by student, the records exist only as delegates, so
    // losing the status means deletion.
    if (gestionParEleve || delegues != tous.size()) {
      eoSousOrdre(o, "TOrdreModifierEstDelegueEleve", n, {false});
      // Here the caller's choice is passed on, so convocations to past councils can be kept,
      // unlike in the deletion of a student.
      eoSousOrdre(o, "TOrdreEnleverContraintesDEleveDelegue", n, {laisser});
    } else {
      // The first flag is false whenever this branch is reached, since management by student takes
      // the branch above.
      eoSousOrdre(o, "TOrdreSupprimerEleve", n, {gestionParEleve, false});
    }
  });
}

// A student moved to another class, its delegate mark and council convocations kept: a class
// that does not convert or names nothing 54, a missing student 3; its own class changes
// nothing; otherwise its class link goes with its part links, the delegate status untouched,
// and the link to the new class is made, the student marked modified (29, 4, N on a refusal,
// which the order path undoes whole).
TResultat* TraiterChangerClasseEleve(TOrdreDBReseauModal* o) {
  const std::uint32_t n = eoCible(o);
  const std::uint32_t classe = o->GetCardinal(0);
  return o->TraiterForme(ModuleEleve, 4, n, [&] {
    // The class is checked before the student, so a wrong class is reported first. Class 0 is
    // refused: this order moves a student and does not take one out of its class.
    if (o->GetErreurConversion() || classe == 0 || !ExisteDansGenre(o->Base(), "CLASSE", classe))
      LeverErreurParCode(54, classe);
    o->AllerAExistant(n);
    TNetBase* base = o->Base();
    const std::uint32_t avant = TRelationRessourceEleve::ClasseDEleve(base, n);
    // Nothing is deleted or written for the student's own class, so its part links are kept.
    if (avant == classe) return;
    TNetGenre* liens = TRelationRessourceEleve::Table(base);
    if (liens == nullptr) LeverErreurParCode(4, n);
    // A student without a class has no old link to remove and goes straight to the new one.
    if (avant != 0)
      eoSousOrdreDe(o, GenreRelationRessourceEleve.Nom, "TOrdreSupprimerRelationRessourceEleve",
                    TRelationRessourceEleve::Numero(base, 2, avant, n), [](TOrdreDBReseauModal* s) {
                      // All four flags of the link deletion are off, which leaves the delegate
                      // status and its council constraints alone.
                      for (std::int32_t k = 0; k < 4; ++k) s->SetBooleen(k, false);
                    });
    auto* lien = static_cast<TOrdreGenreCreation*>(
        CreerOrdreGenre(liens->Genre(), "TOrdreCreerRelationRessourceEleve", liens, o->GetMode()));
    if (lien == nullptr) LeverErreurParCode(4, n);
    // The parameters go by position: the class, the student, then 2 for a link to a class.
    lien->SetCardinal(0, classe);
    lien->SetCardinal(1, n);
    lien->SetCardinal(2, 2);
    (void)lien->ExecuterEnLocal(0);
    // The modified mark is set only when writing, and covers the whole year.
    if (o->AvecEcriture()) (void)MarquerRessourceModifiee(base, 5, n, 3, TypeDomaineHebdomadaire::AnneeEntiere());
    // The table is placed on the student again, since the link orders and the mark may have moved
    // it.
    o->AllerAExistant(n);
  });
}

// The change of school year of one student: refused (29, 4, none) when the base does not keep
// its students one by one; deleted when students are not kept, or when it left before the end
// of its year; otherwise, with the transfer, this year's schooling becomes last year's (with the
// class's name), this year starts anew with the old regimes and the school year's dates, its
// subject choices move a year back, its links and delegate status go; in every case its
// meetings, resource modifications, publications and mails go (29, 9, none on a refusal).
TResultat* TraiterEleveSurChangementAnneeScolaire(TOrdreDBReseauModal* o) {
  const std::uint32_t n = eoCible(o);
  const bool conserver = o->GetBooleen(0);
  const bool transferer = o->GetBooleen(1);
  const bool ignorer = o->GetBooleen(2);
  // This first form exists for its error code: a refusal here is reported with 4, whereas one in
  // the work below is reported with 9.
  if (TResultat* r = o->TraiterForme(ModuleEleve, 4, NumeroAucun, [&] {
        o->AllerAExistant(n);
        if (!GestionParEleveDeBase(o->Base())) LeverErreurParCode(4, NumeroAucun);
      }))
    return r;
  return o->TraiterForme(ModuleEleve, 9, NumeroAucun, [&] {
    TNetBase* base = o->Base();
    TEo copie;
    (void)TEleve::LireArticle(base, n, copie);
    // The record as it stands before any change is used for this test, so the end date is that of
    // the year now closing. A student who left on the very last day is kept.
    if (!conserver || (ignorer && eoSorti(base, copie, copie.InfosScolarite[0].DateFinScolarite))) {
      // The base manages its students one by one, as checked above, so the first flag is always
      // true here.
      eoSousOrdre(o, "TOrdreSupprimerEleve", n, {true, false});
      return;
    }
    if (transferer) {
      // This copy has to come before year 0 is reset below, or the closing year's data would be
      // lost.
      copie.InfosScolarite[1] = copie.InfosScolarite[0];
      // The class is known only through the student's links, which are deleted further down, so
      // its name has to be saved now.
      const std::uint32_t classe = TRelationRessourceEleve::ClasseDEleve(base, n);
      std::string nomClasse;
      (void)LireTexteChampGenre(TableDuGenre(base, "CLASSE"), classe, "Nom", nomClasse);
      // A student without a class gets an empty class name for the past year.
      EcrireTexteCourt(&copie.InfosScolarite[1].NomClasse, LongueurNomClasseEleve, classe != 0 ? nomClasse : "");
      TEo vierge = TEleve::Vierge(base);
      copie.InfosScolarite[0] = vierge.InfosScolarite[0];
      // Entry 1 now holds the closing year, so the regimes carry over from there. They matter to
      // the check of the model, which looks up both regimes even when they are 0.
      copie.InfosScolarite[0].Regime = copie.InfosScolarite[1].Regime;
      copie.InfosScolarite[0].RegimeSortie = copie.InfosScolarite[1].RegimeSortie;
      const TGrilleSemaine grille = GrilleDeBase(base);
      // The new year runs over the dates of the base's own grid, in place of whatever dates the
      // blank record brought.
      copie.InfosScolarite[0].DateDebutScolarite = grille.DebutAnnee;
      copie.InfosScolarite[0].DateFinScolarite = grille.FinAnnee;
      TNetGenre* matieres = TableDuGenre(base, liens::MatieresEleve.Genre);
      std::vector<std::uint32_t> annee0, annee1;
      // The subject choices are sorted into two lists before anything changes, so those moved to
      // the past year cannot be mistaken for the old ones. An unreadable year kind counts as 0,
      // the current year.
      for (std::uint32_t r : ArticlesDePersonne(base, liens::MatieresEleve, n)) {
        std::uint32_t genreAnnee = 0;
        (void)LireNombreChampGenre(matieres, r, "GenreAnnee", genreAnnee);
        (genreAnnee == 1 ? annee1 : annee0).push_back(r);
      }
      // The choices of the year before go first, then the current ones take their place. With 11
      // and 13 in year 0 and 12 in year 1, 12 is deleted and 11 and 13 move to year 1.
      ExecuterTableauDeGenre(o, liens::MatieresEleve.Genre, liens::MatieresEleve.Ordre, annee1, n);
      if (!annee0.empty()) {
        auto tableau = CreerPossede<TArrayOfNumero>();
        for (std::uint32_t r : annee0) (void)tableau->Ajouter(r);
        TOrdreDBReseauModal* deplacer = CreerOrdreGenre(
            matieres->Genre(), "TOrdreModifierGenreAnneeTableauRelationsMatiereEleve", matieres, o->GetMode(), tableau.get());
        if (deplacer == nullptr) LeverErreurParCode(9, n);
        // The parameter is the year kind to give: 1, the past year.
        deplacer->SetCardinal(0, 1);
        deplacer->ExecuterEnLocal();
      }
      // The record is written by the order on a model, so it passes the same reference and key
      // checks as a change made by a user, and the leaving treatment can follow from it.
      auto* modification = static_cast<TOrdreGenreUnitaire*>(
          CreerOrdreGenre(GenreEleve, "TOrdreModifierEleveSurModele", o->Table(), o->GetMode()));
      modification->SetNumeroCible(n);
      const auto* p = reinterpret_cast<const std::uint8_t*>(&copie);
      // The order receives its own copy of the bytes of the record.
      modification->Modele.assign(p, p + sizeof copie);
      modification->ExecuterEnLocal();
      if (TEleve::Existe(base, n)) {
        eoSupprimerLiens(o, n, true);
        // The second flag, management by student, is true, so the status order clears the mark and
        // cannot go on to delete the student. For a student who is not a delegate it does nothing.
        eoSousOrdre(o, "TOrdreChangerStatutDelegueEleve", n, {false, true, false});
      }
    }
    // From here on the work is the same with or without the transfer, provided the student is
    // still there.
    if (!TEleve::Existe(base, n)) return;
    SupprimerArticlesDePersonne(o, liens::RencontresEleve, n);
    ExecuterTableauDeGenre(o, "MODIFICATIONRESSOURCE", "TOrdreSupprimerTableauDeModificationsRessource",
                           ModificationsDeRessource(base, 5, n), n);
    ExecuterTableauDeGenre(o, "PUBLICATION", "TOrdreSupprimerTableauDePublications", PublicationsDeRessource(base, 5, n),
                           n);
    SupprimerArticlesDePersonne(o, liens::CourriersEleve, n);
  });
}

// A student who left: its council constraints removed, its delegate mark cleared, then its
// links (with the base's student switch) and meetings (29, 4, none on a refusal).
TResultat* TraiterSurSortieEtablissement(TOrdreDBReseauModal* o) {
  const std::uint32_t n = eoCible(o);
  return o->TraiterForme(ModuleEleve, 4, NumeroAucun, [&] {
    // A missing student is refused here, before any of the deletions.
    o->AllerAExistant(n);
    eoSousOrdre(o, "TOrdreEnleverContraintesDEleveDelegue", n, {false});
    // The mark is cleared by the plain order and not by the change of status, which could delete
    // the student in a base made only of delegates.
    eoSousOrdre(o, "TOrdreModifierEstDelegueEleve", n, {false});
    // Unlike the yearly treatment, which passes true, this one asks the base how it manages its
    // students.
    eoSupprimerLiens(o, n, GestionParEleveDeBase(o->Base()));
    SupprimerArticlesDePersonne(o, liens::RencontresEleve, n);
  });
}

namespace {

using BOA = BaseOrdreAbstrait;
// A short name for the length that the name and the three first names share in the table below.
constexpr std::uint32_t eoLN = LongueurNomEleve;
// clang-format off
#define BV_EO_ABS(unite, tableau, parametre) \
  {unite, BOA::Unitaire, {{{parametre, 0}}}}, {tableau, BOA::Tableau, {{{parametre, 0}}}}
// The orders on one school year take the year kind at position 0 and the value at position 1, and
// the procedures below must pass them in that order. The width is the length of a text parameter,
// and 0 for other types.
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
    {"TOrdreChangerClasseEleve", BOA::Unitaire, {{{"NumeroClasse", 0}}}},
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

// The span points to a constant table that lives as long as the program, so the caller may keep
// it. The place of a parameter in its entry is the index that the treatments and procedures use to
// reach it.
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
  // Without a student table no order is created and o stays null; it is still handed to
  // ExecuterOrdreGenre below, so there is one way out for all cases.
  TNetGenre* t = TEleve::Table(base);
  TOrdreDBReseauModal* o = t != nullptr ? CreerOrdreGenre(GenreEleve, classe, t, mode, eleves) : nullptr;
  if (o != nullptr) {
    std::int32_t i = 0;
    // The type held by each value chooses the setter, and its rank in the list is the parameter's
    // index. The list must therefore follow the order declared in eoAbstraits, with matching
    // types: {1, 12} sets cardinal 0 to 1 and cardinal 1 to 12.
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
  // Only the order of the arguments changes: the array is required here, whereas eoExecuter
  // without one works on the current student.
  return eoExecuter(base, classe, valeurs, resultat, mode, eleves);
}

// A plain form run on student N: the table's position saved, the student made current, the
// position restored in every case; a missing student adds (29, 3, N) and runs nothing.
template <typename F>
bool eoSur(TNetBase* base, std::uint32_t eleve, TResultatParCode** resultat, F&& forme) {
  // The result is cleared first, so a caller never reads one left over from an earlier call.
  if (resultat != nullptr) *resultat = nullptr;
  TNetGenre* t = TEleve::Table(base);
  if (t == nullptr || !TEleve::Existe(base, eleve)) {
    if (resultat != nullptr) *resultat = Creer<TResultatParCode>(ModuleEleve, 3, eleve);
    return false;
  }
  // The saved position must be restored exactly once on every way out; the catch below does it
  // when the form throws, and the line after it does so otherwise.
  t->EmpilerPosition();
  bool ok = false;
  try {
    // The form runs only if the table has really moved to the student; otherwise it would change
    // whichever student was current.
    ok = t->AllerA(eleve) && forme();
  } catch (...) {
    t->DepilerPosition();
    throw;
  }
  t->DepilerPosition();
  return ok;
}

// Texts are cut to the length of their field before they reach the order.
std::string eoTexte(std::string_view texte, std::uint32_t largeur) { return TexteCoupe(texte, largeur); }
// Some yes-or-no parameters are set as cardinals; this gives 1 or 0 so that eoExecuter takes its
// cardinal setter.
std::uint32_t eoBooleen(bool b) { return b ? 1 : 0; }

bool eoCreation(TNetBase* base, const char* classe, const TypeEleve& modele,
                std::initializer_list<TValeurEleve> valeurs, TResultatParCode** resultat, std::uint8_t mode) {
  TNetGenre* t = TEleve::Table(base);
  TOrdreDBReseauModal* o = t != nullptr ? CreerOrdreGenre(GenreEleve, classe, t, mode) : nullptr;
  // The cast gives null both for an order that was not created and for one that is not a creation,
  // and neither is filled in.
  if (auto* c = dynamic_cast<TOrdreGenreCreation*>(o)) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    c->Modele.assign(p, p + sizeof modele);
    std::int32_t i = 0;
    // Only cardinals are accepted here: any other type in the list would make std::get throw.
    for (const TValeurEleve& v : valeurs) o->SetCardinal(i++, std::get<std::uint32_t>(v));
  }
  // A creation has its own way of running, apart from ExecuterOrdreGenre, which serves the other
  // orders.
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
  // The values follow the order the treatment reads them in: 0 is the management by student, 1 the
  // sparing of delegates.
  return eoExecuter(base, "TOrdreSupprimerTousLesEleves", {gestionParEleve, laisserDelegues}, r, mode);
}
// This fills the order itself instead of using eoExecuter, since the model is not a numbered
// parameter but a block of bytes on the order.
bool TEleve::ModifierSurModele(TNetBase* base, const TypeEleve& modele, RPC** r, u8 mode) {
  TNetGenre* t = Table(base);
  TOrdreDBReseauModal* o =
      t != nullptr ? CreerOrdreGenre(GenreEleve, "TOrdreModifierEleveSurModele", t, mode) : nullptr;
  if (auto* u = dynamic_cast<TOrdreGenreUnitaire*>(o)) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&modele);
    // The whole record is copied, so the caller's model need not outlive the order. The size
    // matches the one the treatment demands, or it would answer 11.
    u->Modele.assign(p, p + sizeof modele);
  }
  return ExecuterOrdreGenre(o, r);
}
// As with the other procedures that take neither a student nor an array, the student changed is
// the current one of the table.
bool TEleve::ModifierNom(TNetBase* base, TexteEleve nom, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierNomEleve", {eoTexte(nom, LongueurNomEleve)}, r, mode);
}
bool TEleve::ModifierNomSur(TNetBase* base, std::uint32_t eleve, std::string_view nom, TResultatParCode** resultat,
                            std::uint8_t mode) {
  // The "Sur" forms share this pattern: eoSur makes the student current, the plain form runs on
  // it, and the caller finds the table where it was. The lambda may capture by reference because
  // it runs before eoSur returns.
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
  // The signed value travels as an unsigned one with the same 32 bits: -1 is sent as 4294967295.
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
  // A double in the list goes through SetReel, so dates keep their type down to the order.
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
  // The array forms ignore the current student and need no saved position; the order gets the
  // numbers directly.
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
  // The flag is sent as a cardinal; 1 is the value that TexteDeArticle shows with the F text.
  return eoExecuter(base, "TOrdreModifierSexeEleve", {eoBooleen(sexe)}, r, mode);
}
bool TEleve::ModifierSexeTableau(TNetBase* base, NumerosEleves eleves, bool sexe, RPC** r, u8 mode) {
  return eoTableau(base, "TOrdreModifierSexeTableauEleves", eleves, {eoBooleen(sexe)}, r, mode);
}
bool TEleve::ModifierMEF(TNetBase* base, u32 mef, u8 genreAnnee, RPC** r, u8 mode) {
  // The arguments are swapped on purpose, the year kind being declared first: a MEF of 12 for the
  // past year is sent as {1, 12}. The eight-bit kind is widened to a cardinal.
  return eoExecuter(base, "TOrdreModifierMEFEleve", {u32{genreAnnee}, mef}, r, mode);
}
bool TEleve::ModifierMEFTableau(TNetBase* base, NumerosEleves eleves, u32 mef, u8 genreAnnee, RPC** r, u8 mode) {
  return eoTableau(base, "TOrdreModifierMEFTableauEleves", eleves, {u32{genreAnnee}, mef}, r, mode);
}
bool TEleve::ModifierRegime(TNetBase* base, u32 regime, u8 genreAnnee, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierRegimeEleve", {u32{genreAnnee}, regime}, r, mode);
}
bool TEleve::ModifierRegimeSur(TNetBase* base, u32 eleve, u32 regime, u8 genreAnnee, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return ModifierRegime(base, regime, genreAnnee, r, mode); });
}
bool TEleve::ModifierRegimeTableau(TNetBase* base, NumerosEleves eleves, u32 regime, u8 genreAnnee, RPC** r, u8 mode) {
  return eoTableau(base, "TOrdreModifierRegimeTableauEleves", eleves, {u32{genreAnnee}, regime}, r, mode);
}
bool TEleve::ModifierRegimeSortie(TNetBase* base, u32 regime, u8 genreAnnee, RPC** r, u8 mode) {
  // The regime and exit regime orders have the same shape, so the class name alone decides which
  // field is changed.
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
  // This flag is passed as a real boolean at position 1, not through eoBooleen as the sex is.
  return eoExecuter(base, "TOrdreModifierRedoublantEleve", {u32{genreAnnee}, redoublant}, r, mode);
}
bool TEleve::ModifierRedoublantTableau(TNetBase* base, NumerosEleves eleves, bool redoublant, u8 genreAnnee, RPC** r,
                                       u8 mode) {
  return eoTableau(base, "TOrdreModifierRedoublantTableauEleves", eleves, {u32{genreAnnee}, redoublant}, r, mode);
}
bool TEleve::ModifierDateDebutScolariteTableau(TNetBase* base, NumerosEleves eleves, double date, u8 genreAnnee,
                                               RPC** r, u8 mode) {
  // The date is the second value and goes in as a real, after the year kind as a cardinal.
  return eoTableau(base, "TOrdreModifierDateDebutScolariteTableauEleves", eleves, {u32{genreAnnee}, date}, r, mode);
}
bool TEleve::ModifierDateFinScolariteTableau(TNetBase* base, NumerosEleves eleves, double date, u8 genreAnnee, RPC** r,
                                             u8 mode) {
  return eoTableau(base, "TOrdreModifierDateFinScolariteTableauEleves", eleves, {u32{genreAnnee}, date}, r, mode);
}
bool TEleve::ModifierNomClasse(TNetBase* base, TexteEleve nom, u8 genreAnnee, RPC** r, u8 mode) {
  // The year kind comes first here too, and the class name is cut to the length of its field.
  return eoExecuter(base, "TOrdreModifierNomClasseEleve", {u32{genreAnnee}, eoTexte(nom, LongueurNomClasseEleve)}, r,
                    mode);
}
bool TEleve::ModifierNomClasseTableau(TNetBase* base, NumerosEleves eleves, TexteEleve nom, u8 genreAnnee, RPC** r,
                                      u8 mode) {
  return eoTableau(base, "TOrdreModifierNomClasseTableauEleves", eleves,
                   {u32{genreAnnee}, eoTexte(nom, LongueurNomClasseEleve)}, r, mode);
}
bool TEleve::ModifierNomDivisionGEP(TNetBase* base, TexteEleve nom, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierNomDivisionGEPEleve", {eoTexte(nom, LongueurNomDivisionGEPEleve)}, r, mode);
}
bool TEleve::ModifierEleveGEP(TNetBase* base, u32 eleveGEP, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierEleveGEPEleve", {eleveGEP}, r, mode);
}
bool TEleve::ModifierEmail(TNetBase* base, TexteEleve email, RPC** r, u8 mode) {
  return eoExecuter(base, "TOrdreModifierEmailEleve", {eoTexte(email, LongueurEmailEleve)}, r, mode);
}
bool TEleve::ModifierDateSortieEtablissement(TNetBase* base, double date, RPC** r, u8 mode) {
  // A date of 0 stands for a student who has not left, as eoSorti reads it.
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
  // Here the text comes first and the line number second, as TraiterModifierAdresseEleve reads
  // them. Lines count from 1, and a number outside 1 to 4 is refused there with 4.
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
  // The index is 1 or 2. The treatment turns the cardinal back into a signed number, so a negative
  // index is refused like any other wrong one.
  return eoExecuter(base, "TOrdreDetacherEleveDeSonResponsable", {static_cast<u32>(indice)}, r, mode);
}
bool TEleve::DetacherDeSonResponsableSur(TNetBase* base, u32 eleve, std::int32_t indice, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return DetacherDeSonResponsable(base, indice, r, mode); });
}
bool TEleve::DetacherDeSonResponsableTableau(TNetBase* base, NumerosEleves eleves, std::int32_t indice, RPC** r,
                                             u8 mode) {
  return eoTableau(base, "TOrdreDetacherEleveDeSonResponsableTableau", eleves, {static_cast<u32>(indice)}, r, mode);
}
bool TEleve::ChangerClasse(TNetBase* base, u32 classe, RPC** r, u8 mode) {
  // Class 0 is not a way to leave a class: the treatment refuses it with 54.
  return eoExecuter(base, "TOrdreChangerClasseEleve", {classe}, r, mode);
}
bool TEleve::ChangerClasseSur(TNetBase* base, u32 eleve, u32 classe, RPC** r, u8 mode) {
  return eoSur(base, eleve, r, [&] { return ChangerClasse(base, classe, r, mode); });
}
bool TEleve::ChangerStatutDelegue(TNetBase* base, bool estDelegue, bool gestionParEleve, bool laisserDansConseils,
                                  RPC** r, u8 mode) {
  // Removing the status can delete the student when gestionParEleve is false and all the students
  // are delegates, so the caller cannot assume that the student still exists afterwards.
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
  // The three flags apply to the whole array and keep the positions of the order on a single
  // student.
  return eoTableau(base, "TOrdreChangerStatutDelegueTableauEleves", eleves,
                   {estDelegue, gestionParEleve, laisserDansConseils}, r, mode);
}
bool TEleve::TraiterChangementAnneeScolaire(TNetBase* base, bool conserverLesEleves, bool transfererInfosScolarite,
                                            bool ignorerSortis, RPC** r, u8 mode) {
  // The array belongs to this function and is released on return, after the order has run.
  TPossede<TArrayOfNumero> eleves(Creer<TArrayOfNumero>());
  // The list of students is fixed before the order starts, so deletions made by the treatment do
  // not disturb the walk through the table.
  for (std::uint32_t n : eoTous(Table(base))) eleves->Ajouter(n);
  // The flags are sent in the order the treatment reads them: 0 keeps the students, 1 transfers
  // their schooling, 2 drops those who left early.
  return eoTableau(base, "TOrdreTtTableauEleveSurChangementAnneeScolaire", eleves.get(),
                   {conserverLesEleves, transfererInfosScolarite, ignorerSortis}, r, mode);
}

}  // namespace brevanor
