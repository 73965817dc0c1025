// A pass of the compiler (a plugin of clang 14, which Emscripten runs) that
// keeps long double arithmetic in long double on WebAssembly.
//
// There a long double is a binary128, and the optimizer knows that 113 bits
// are enough to compute (double)((long double)a - b) or
// (double)(1.0L / (long double)z) in double precision with the same result:
// it drops the widening and the long double operation. For the program's
// long double, which is x86-64's extended format of 64 bits
// (extended_arithmetic.cpp), the results differ: the x87 unit rounds twice,
// to 64 bits and then to double. So every widening of a float or a double to
// long double is made a call of an outside function, __globe_widen_float or
// __globe_widen_double (which only widens), before the optimizer runs: it
// cannot see through the call, and the operation stays a long double one. On
// WebAssembly a widening is a call of the run-time library anyway.

#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/PassManager.h"
#include "llvm/Passes/PassBuilder.h"
#include "llvm/Passes/PassPlugin.h"

using namespace llvm;

namespace {

constexpr char kWidenFloat[] = "__globe_widen_float";
constexpr char kWidenDouble[] = "__globe_widen_double";

struct KeepExtended : PassInfoMixin<KeepExtended> {
    PreservedAnalyses run(Function& function, FunctionAnalysisManager&)
    {
        // The widening functions themselves widen as they are.
        if (function.getName() == kWidenFloat || function.getName() == kWidenDouble)
            return PreservedAnalyses::all();
        SmallVector<FPExtInst*, 16> widenings;
        for (Instruction& instruction : instructions(function))
            if (auto* widening = dyn_cast<FPExtInst>(&instruction); widening && widening->getType()->isFP128Ty())
                widenings.push_back(widening);
        if (widenings.empty())
            return PreservedAnalyses::all();
        Module& module = *function.getParent();
        for (FPExtInst* widening : widenings) {
            Value* narrow = widening->getOperand(0);
            const char* name = narrow->getType()->isFloatTy() ? kWidenFloat : kWidenDouble;
            const FunctionCallee widen = module.getOrInsertFunction(name, widening->getType(), narrow->getType());
            IRBuilder<> builder(widening);
            widening->replaceAllUsesWith(builder.CreateCall(widen, {narrow}));
            widening->eraseFromParent();
        }
        return PreservedAnalyses::none();
    }
};

} // namespace

extern "C" LLVM_ATTRIBUTE_WEAK PassPluginLibraryInfo llvmGetPassPluginInfo()
{
    return {LLVM_PLUGIN_API_VERSION, "KeepExtended", "1", [](PassBuilder& builder) {
                builder.registerPipelineStartEPCallback([](ModulePassManager& passes, OptimizationLevel) {
                    passes.addPass(createModuleToFunctionPassAdaptor(KeepExtended()));
                });
            }};
}
