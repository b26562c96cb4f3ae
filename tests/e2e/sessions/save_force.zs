# @save! writes the drawing, here a copy of one opened; without a file it is refused.
# scratch: ../../workbench/dxf/data/layer_states_ac1018.dxf
# expect-exit: 1
# expect-stderr: save_force.zs:10: expected a drawing file
@open layer_states_ac1018.dxf
@save! copy.dxf
@open copy.dxf
@save copy.dxf
@dump
@save!
